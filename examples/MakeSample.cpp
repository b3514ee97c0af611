// Writes examples/sample.pdl: a project that describes Pandolin itself and uses
// every kind of layout item. The texts are written here in UTF-8 and stored in
// the project as Shift-JIS, as the program stores them.

#include "model/LayoutItems.h"
#include "storage/AtomicFile.h"
#include "storage/NewProject.h"
#include "storage/ProjectFile.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

using namespace pandolin;

namespace {

// Converts in a single iconv call, which is enough because CP932 has no shift state to flush at
// the end. Text that cannot be converted raises a runtime_error quoting it, so a mistyped literal
// is easy to find.
std::string sjis(const std::string& utf8)
{
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no UTF-8 to CP932 converter");
    // Ample room: CP932 needs no more bytes than UTF-8 for the same character. "【" is 3 bytes in
    // UTF-8, so the buffer gets 3 * 2 + 16 = 22 bytes; 2 are written, outLeft ends at 20 and the
    // resize below leaves 2.
    std::string out(utf8.size() * 2 + 16, '\0');
    // iconv's signature wants a non-const pointer, but it only advances the pointer and does not
    // write to the input.
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    // Saved before iconv_close, which may change errno, and used in the message below.
    const int error = errno;
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("cannot convert \"" + utf8 + "\": " + std::strerror(error));
    out.resize(out.size() - outLeft);
    return out;
}

// Multi-line values hold CR LF between their lines.
std::string lines(const std::string& utf8)
{
    std::string withCrLf;
    for (const char c : utf8) {
        // Done on the UTF-8 bytes, where 0x0A is never part of a longer character. "a\nb" becomes
        // a, CR, LF, b.
        if (c == '\n')
            withCrLf += '\r';
        withCrLf += c;
    }
    return sjis(withCrLf);
}

void fillForm(Project& p)
{
    p.dataName = sjis("pandolin100.zip");
    p.name = sjis("Pandolin ReadMe作成ツール");
    p.regName = sjis("Pandolin");
    p.date = sjis("2026/12/15");
    // The last literal of each text has no "\n", so the stored value does not end in a line break.
    p.summary = lines("ソフトウェアの説明を一度書くだけで、決まった体裁の ReadMe を作ります。\n"
                      "\n"
                      "名称、概要、注意事項、使用方法、作者情報、更新履歴、ファイル構成を\n"
                      "フォームに入力し、項目の順序や見出しの括弧、インデントを自由に決められます。");
    p.notes = lines("ReadMe は Shift-JIS、改行は CR LF で書き出します。\n"
                    "コード ページ 932 にない文字は「?」になります。");
    p.usage = lines("1. フォームに各項目を入力します。\n"
                    "2. 「ﾌｧｲﾙ構成」ボタンでフォルダを選び、ファイルごとにコメントを書きます。\n"
                    "3. 「ReadMe出力」(Ctrl+R) で ReadMe を書き出します。\n"
                    "\n"
                    "コマンドラインからは pandolin-cli readme PROJECT.pdl -o ReadMe.txt です。");
    p.folderPath = sjis("/usr/share/doc/pandolin");
}

void fillAuthor(AuthorInfo& a)
{
    a.authorName = sjis("Pandolin 開発チーム");
    a.softwareType = sjis("フリーソフトウェア");
    a.mail = sjis("pandolin@example.jp");
    a.url = sjis("https://pandolin.example.jp/");
    a.devEnvironment = lines("Debian 12\nC++20 / Qt 6");
    a.runEnvironment = lines("Linux (X11 または Wayland)");
    a.testedEnvironment = lines("Debian 12 (x86_64)");
    a.runCondition = lines("Qt 6 の実行環境が必要です。");
    a.reprint = lines("連絡なしに転載して構いません。");
    a.disclaimer = lines("このソフトウェアを使用して生じたいかなる損害についても、\n作者は責任を負いません。");
    a.copyright = lines("Copyright (C) 2026 Pandolin 開発チーム\nAll rights reserved.");
    // The three headings are padded to one width of 8 bytes in CP932: here two kanji and two
    // full-width spaces (4 * 2), below three kanji and two ASCII spaces (3 * 2 + 2).
    a.userItem1 = sjis("謝　　辞");
    a.userText1 = lines("試用してくださった皆様に感謝します。");
    a.userItem2 = sjis("既 定 値");
    a.userText2 = lines("作者情報とレイアウトの既定値は pandolin.dat に保存されます。");
    a.userItem3 = sjis("連 絡 先");
    a.userText3 = lines("不具合の報告はメールでお願いします。");
}

void fillLayout(Project& p)
{
    Layout& l = p.layout;
    l.bracketLeft = sjis("【");
    l.bracketRight = sjis("】");
    // Plain ASCII has the same bytes in both encodings, so no conversion is needed.
    l.line1 = "=";
    l.line1Count = 76;
    l.line2 = "-";
    l.line2Count = 76;
    for (int item = 0; item < kLayoutItemCount; ++item) {
        l.itemLines[static_cast<std::size_t>(item)] = 1;
        l.itemIndent[static_cast<std::size_t>(item)] = 2;
    }
    // Overrides the defaults of the loop above, so it must come after it. With 0 lines the text
    // stands on its heading's line, one space after it.
    for (const int item : {0, 1, 2, 3, 9, 10, 11, 12}) {
        l.itemLines[static_cast<std::size_t>(item)] = 0;
        l.itemIndent[static_cast<std::size_t>(item)] = 1;
    }
    l.itemIndent[kItemCopyright] = 1;

    // Must precede the loop below, which looks up each item's heading in the project and stores it
    // in the sequence.
    applyStandardHeadings(p);
    // Items 0 to 22 appear once each, 19 near the end; the codes from 50 up are not items and may
    // repeat.
    for (const int code : {51, 0,  1,  2,  3,  50, 4,  50, 5,  50, 6,  50, 7,  8,  50, 52, 9,
                           10, 11, 12, 50, 13, 14, 15, 16, 17, 18, 50, 20, 21, 22, 50, 19, 51}) {
        const std::string name = isLayoutItem(code) ? layoutItemHeading(p, code) : std::string(sequenceCodeName(code));
        p.sequence.insert(-1, sequenceCodeText(code), name);
    }
}

void fillHistory(Project& p)
{
    // Newest entry first; each holds a date, a version and a text.
    p.history = {
        {sjis("2026/12/15"), sjis("1.00"), lines("最初の公開版。\nコマンドライン版 pandolin-cli を追加。")},
        {sjis("2026/11/20"), sjis("0.90"), lines("試用版。")},
    };
}

void fillTree(Project& p)
{
    FileTree& t = p.files;
    const auto top = t.appendChild(FileTree::kNone, sjis("/pandolin"));
    // The tree is stored in pre-order, so a folder's children are added right after it: both files
    // of bin go in before examples is appended to top.
    const auto bin = t.appendChild(top, sjis("bin"), sjis("実行ファイル"));
    t.appendChild(bin, sjis("pandolin"), sjis("本体"));
    t.appendChild(bin, sjis("pandolin-cli"), sjis("コマンドライン版"));
    const auto examples = t.appendChild(top, sjis("examples"));
    t.appendChild(examples, sjis("ReadMe.txt"), sjis("サンプルの ReadMe"));
    t.appendChild(examples, sjis("sample.pdl"), sjis("サンプルのプロジェクト"));
    t.appendChild(top, sjis("pandolin.dat"), sjis("既定値"));
    t.appendChild(top, sjis("ReadMe.txt"), sjis("この説明書"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_sample OUT.pdl\n";
        return 2;
    }
    try {
        Project project = newProject(nullptr);
        fillForm(project);
        fillAuthor(project.author);
        // Runs after the form and author are filled, so its heading lookups see a project with
        // those fields set.
        fillLayout(project);
        fillHistory(project);
        fillTree(project);
        // The whole project is serialised before the file is touched, so an error while building
        // it leaves an existing output file as it was.
        writeFileAtomically(argv[1], writeProjectFile(project));
    } catch (const std::exception& error) {
        std::cerr << "make_sample: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
