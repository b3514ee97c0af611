/*
 * Carries out each edit of the project as an undo command that changes the project in place and
 * then announces what it touched. The constructors only gather values and leave the project alone;
 * the first redo(), which QUndoStack runs on push, makes the change. Edits come in two kinds:
 * those that keep what they need to go each way separately, and those that swap their value with
 * the project's, so that the same step runs in both directions. Positions and held values fit only
 * the state an edit was made for, so edits have to be undone and redone in stack order.
 */
#include "document/ProjectEdits.h"

#include "model/FileTreeRemoval.h"

#include <algorithm>
#include <utility>

namespace pandolin {
namespace {

// QUndoStack offers a new command to the one before it only when both return the same id other
// than -1. The edits without an id() of their own keep the default -1 and stay separate steps.
enum EditId { kTypedFieldId = 1, kFileCommentId };

QString stepName(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString fileTreeStepName(FileTreeReplace::Cause cause)
{
    return stepName(cause == FileTreeReplace::Cause::Scan ? "ﾌｧｲﾙ構成の読み込み" : "ﾌｧｲﾙ構成の再読み込み");
}

} // namespace

ProjectEdit::ProjectEdit(EditTarget& target, const QString& text) : QUndoCommand(text), m_target(target) {}

// The old text is read here, before the first redo() overwrites it, so the edit has to be built
// before the field changes.
TypedFieldEdit::TypedFieldEdit(EditTarget& target, ProjectEditor::TextField field, std::string text,
                               const QString& fieldName, bool joinsTyping)
    : ProjectEdit(target, stepName("%1の入力").arg(fieldName)), m_field(field), m_before(target.project.*field),
      m_after(std::move(text)), m_joinsTyping(joinsTyping)
{
}

int TypedFieldEdit::id() const
{
    return kTypedFieldId;
}

// Called on the older edit after the newer one has already been applied, so only the stored text
// needs updating. The cast relies on the ids having matched. Only the newer edit's flag decides
// whether typing joins.
bool TypedFieldEdit::mergeWith(const QUndoCommand* other)
{
    const auto* typed = static_cast<const TypedFieldEdit*>(other);
    if (!typed->m_joinsTyping || typed->m_field != m_field)
        return false;
    // The older m_before stays: typing "a", "ab", "abc" into an empty field leaves one step from
    // "" to "abc".
    m_after = typed->m_after;
    return true;
}

void TypedFieldEdit::redo()
{
    m_target.project.*m_field = m_after;
    m_target.announce({ProjectChange::Part::Fields});
}

void TypedFieldEdit::undo()
{
    m_target.project.*m_field = m_before;
    m_target.announce({ProjectChange::Part::Fields});
}

FileCommentEdit::FileCommentEdit(EditTarget& target, int item, std::string comment, bool joinsTyping)
    : ProjectEdit(target, stepName("ﾌｧｲﾙのｺﾒﾝﾄの入力")), m_item(item), m_before(target.project.files[item].comment),
      m_after(std::move(comment)), m_joinsTyping(joinsTyping)
{
}

int FileCommentEdit::id() const
{
    return kFileCommentId;
}

// Joins like typing in a field, but only within the same item, so moving on to another item's
// comment starts a new step.
bool FileCommentEdit::mergeWith(const QUndoCommand* other)
{
    const auto* typed = static_cast<const FileCommentEdit*>(other);
    if (!typed->m_joinsTyping || typed->m_item != m_item)
        return false;
    m_after = typed->m_after;
    return true;
}

void FileCommentEdit::redo()
{
    setComment(m_after);
}

void FileCommentEdit::undo()
{
    setComment(m_before);
}

void FileCommentEdit::setComment(const std::string& comment)
{
    m_target.project.files.setComment(m_item, comment);
    m_target.announce({ProjectChange::Part::FileComment, m_item});
}

HistoryRowAdd::HistoryRowAdd(EditTarget& target, HistoryRow row)
    : ProjectEdit(target, stepName("更新履歴の追加")), m_row(std::move(row))
{
}

void HistoryRowAdd::redo()
{
    std::vector<HistoryRow>& history = m_target.project.history;
    // The row is copied, not moved, because a redo after an undo needs it again.
    history.insert(history.begin(), m_row);
    m_target.announce({ProjectChange::Part::HistoryInserted, 0});
}

void HistoryRowAdd::undo()
{
    std::vector<HistoryRow>& history = m_target.project.history;
    history.erase(history.begin());
    m_target.announce({ProjectChange::Part::HistoryRemoved, 0});
}

// Copies the rows while they are still in place; each position must name an existing row.
HistoryRowDelete::HistoryRowDelete(EditTarget& target, std::vector<int> positions)
    : ProjectEdit(target, stepName("更新履歴の削除"))
{
    // Ascending order without duplicates is what both directions rely on: {3, 1, 3} becomes {1,
    // 3}. A position left in twice would erase a second, unselected row.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int position : positions)
        m_removed.push_back({position, target.project.history[static_cast<std::size_t>(position)]});
}

// From the bottom up, so that each position still names its row.
void HistoryRowDelete::redo()
{
    std::vector<HistoryRow>& history = m_target.project.history;
    for (auto removed = m_removed.rbegin(); removed != m_removed.rend(); ++removed) {
        history.erase(history.begin() + removed->position);
        m_target.announce({ProjectChange::Part::HistoryRemoved, removed->position});
    }
}

void HistoryRowDelete::undo()
{
    std::vector<HistoryRow>& history = m_target.project.history;
    // Lowest position first, so that the rows above are back before each insertion: for {1, 3},
    // row 1 returns first, and only then does index 3 mean its old place.
    for (const Removed& removed : m_removed) {
        history.insert(history.begin() + removed.position, removed.row);
        m_target.announce({ProjectChange::Part::HistoryInserted, removed.position});
    }
}

HistoryRowChange::HistoryRowChange(EditTarget& target, int position, HistoryRow row)
    : ProjectEdit(target, stepName("更新履歴の変更")), m_position(position), m_row(std::move(row))
{
}

void HistoryRowChange::redo()
{
    // After the swap m_row holds the replaced row, which the next call puts back; this is why
    // undo() can simply call redo().
    std::swap(m_target.project.history[static_cast<std::size_t>(m_position)], m_row);
    m_target.announce({ProjectChange::Part::HistoryRow, m_position});
}

AuthorChange::AuthorChange(EditTarget& target, AuthorInfo author, std::optional<LayoutSequence> sequence)
    : ProjectEdit(target, stepName("ﾕｰｻﾞｰ情報の変更")), m_author(std::move(author)), m_sequence(std::move(sequence))
{
}

void AuthorChange::redo()
{
    std::swap(m_target.project.author, m_author);
    // Sent before the sequence is swapped, so a listener sees the new author with the old sequence
    // here; the Layout change follows once both are in place.
    m_target.announce({ProjectChange::Part::Author});
    if (m_sequence) {
        std::swap(m_target.project.sequence, *m_sequence);
        m_target.announce({ProjectChange::Part::Layout});
    }
}

// Keeps only the replacements marked as taken. The publication date comes from the new history
// row.
ReleaseEdit::ReleaseEdit(EditTarget& target, const ReleasePlan& plan)
    : ProjectEdit(target, stepName("新しい版の公開")), m_row(plan.row), m_date(plan.row.date)
{
    for (const VersionReplacement& replacement : plan.replacements) {
        if (replacement.taken)
            m_replacements.push_back(replacement);
    }
}

void ReleaseEdit::swapFields()
{
    std::swap(m_target.project.date, m_date);
    // Each replacement's after then holds the field's previous text. The loop runs in the same
    // order both ways, which restores the fields as long as each one appears only once.
    for (VersionReplacement& replacement : m_replacements)
        std::swap(m_target.project.*replacement.field->member, replacement.after);
    m_target.announce({ProjectChange::Part::Fields});
}

void ReleaseEdit::redo()
{
    std::vector<HistoryRow>& history = m_target.project.history;
    history.insert(history.begin(), m_row);
    m_target.announce({ProjectChange::Part::HistoryInserted, 0});
    swapFields();
}

void ReleaseEdit::undo()
{
    // Takes back the steps of redo() in reverse: fields first, then the row on top.
    swapFields();
    std::vector<HistoryRow>& history = m_target.project.history;
    history.erase(history.begin());
    m_target.announce({ProjectChange::Part::HistoryRemoved, 0});
}

LayoutChange::LayoutChange(EditTarget& target, Layout layout, LayoutSequence sequence)
    : ProjectEdit(target, stepName("ReadMe.txt設定の変更")), m_layout(std::move(layout)),
      m_sequence(std::move(sequence))
{
}

void LayoutChange::redo()
{
    std::swap(m_target.project.layout, m_layout);
    std::swap(m_target.project.sequence, m_sequence);
    m_target.announce({ProjectChange::Part::Layout});
}

// The step's name is chosen in the base initializer, which runs before the members, so downloadUrl
// is compared before it is moved from.
OutputsChange::OutputsChange(EditTarget& target, std::vector<ProjectOutput> outputs,
                             std::optional<std::string> downloadUrl)
    : ProjectEdit(target, stepName(downloadUrl != target.project.downloadUrl ? "ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先の変更"
                                                                             : "ReadMeの出力の変更")),
      m_outputs(std::move(outputs)), m_downloadUrl(std::move(downloadUrl))
{
}

void OutputsChange::redo()
{
    std::swap(m_target.project.outputs, m_outputs);
    std::swap(m_target.project.downloadUrl, m_downloadUrl);
    m_target.announce({ProjectChange::Part::Outputs});
}

FileTreeReplace::FileTreeReplace(EditTarget& target, FileTree tree, std::string folderPath, Cause cause)
    : ProjectEdit(target, fileTreeStepName(cause)), m_tree(std::move(tree)), m_folderPath(std::move(folderPath))
{
}

void FileTreeReplace::redo()
{
    // Tree and folder path are both swapped before the one announcement, so no listener sees a
    // tree with another scan's folder.
    std::swap(m_target.project.files, m_tree);
    std::swap(m_target.project.folderPath, m_folderPath);
    m_target.announce({ProjectChange::Part::Files});
}

// m_roots is worked out from m_before, so m_before has to stay declared first. Both loops below
// count on the roots being in ascending order.
FileItemsRemoval::FileItemsRemoval(EditTarget& target, const std::vector<FileTree::Index>& items)
    : ProjectEdit(target, stepName("ﾌｧｲﾙ構成の項目の削除")), m_before(target.project.files),
      m_roots(removalRoots(m_before, items))
{
}

// From the bottom up, so that each root still has the index it had before.
void FileItemsRemoval::redo()
{
    FileTree& files = m_target.project.files;
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root) {
        // With roots {2, 5}, 5 goes first and 2 keeps its index; the other way round, removing 2
        // would shift 5. The project's tree is replaced before each announcement.
        files = files.withoutSubtrees({*root});
        m_target.announce({ProjectChange::Part::FileItemRemoved, *root});
    }
}

// From the top down: after each step the tree lacks only the roots below.
void FileItemsRemoval::undo()
{
    FileTree& files = m_target.project.files;
    for (std::size_t at = 0; at < m_roots.size(); ++at) {
        const std::vector<FileTree::Index> below(m_roots.begin() + static_cast<std::ptrdiff_t>(at) + 1, m_roots.end());
        // Built from the full tree each time instead of inserting into the current one. With roots
        // {2, 5}, the first pass gives the tree without 5 and announces 2; the second leaves
        // nothing out and announces 5 at its original index.
        files = m_before.withoutSubtrees(below);
        m_target.announce({ProjectChange::Part::FileItemInserted, m_roots[at]});
    }
}

} // namespace pandolin
