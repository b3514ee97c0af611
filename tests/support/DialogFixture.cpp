/*
 * Points the defaults file variable at a temporary folder for the fixture's lifetime and builds
 * the services and the store from objects that live in the fixture. Tests put raw bytes into that
 * file or read them back, past the program's own code, to check what a dialog command stored. A
 * filled sample record and two mouse helpers serve the same tests.
 */
#include "DialogFixture.h"
#include "FixedClock.h"

#include "system/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

namespace {

constexpr const char* kDefaultsVariable = "PANDOLIN_DEFAULTS_FILE";

QString folderPath(const QTemporaryDir& folder, const char* name)
{
    return folder.filePath(QString::fromLatin1(name));
}

} // namespace

// The folder is declared before the members whose paths lie in it, so it exists when they are
// built. The variable's old value is taken here because the body overwrites it.
DialogFixture::DialogFixture()
    : m_previousDefaultsVariable(qgetenv(kDefaultsVariable)),
      m_hadDefaultsVariable(qEnvironmentVariableIsSet(kDefaultsVariable)),
      m_settings(std::make_unique<IniSettings>(folderPath(m_folder, "pandolin.ini"))),
      m_clock(std::make_unique<FixedClock>(QDate(2024, 5, 6))), m_store(folderPath(m_folder, "Pandolin.dat"), prompts)
{
    qputenv(kDefaultsVariable, defaultsPath().toLocal8Bit());
    m_services.reset(new AppServices{prompts, *m_settings, *m_clock,
                                     ProgramPaths(folderPath(m_folder, "Pandolin"), m_folder.path())});
}

DialogFixture::~DialogFixture()
{
    // A variable that was set but empty is set to empty again, not removed; the saved bytes alone
    // could not tell the two cases apart.
    if (m_hadDefaultsVariable)
        qputenv(kDefaultsVariable, m_previousDefaultsVariable);
    else
        qunsetenv(kDefaultsVariable);
}

QString DialogFixture::defaultsPath() const
{
    return folderPath(m_folder, "Pandolin.dat");
}

bool DialogFixture::defaultsExist() const
{
    return QFile::exists(defaultsPath());
}

void DialogFixture::writeDefaults(const std::string& bytes) const
{
    QFile file(defaultsPath());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        qFatal("cannot write the test's defaults file");
}

std::string DialogFixture::defaultsBytes() const
{
    QFile file(defaultsPath());
    // A file that cannot be opened reads as empty, just like an empty one; defaultsExist() tells a
    // missing file from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

DefaultsRecord sampleRecord()
{
    DefaultsRecord record;
    AuthorInfo& author = record.author;
    author.authorName = "\x8e\x52\x93\x63"; // 山田
    author.softwareType = "Freeware";
    author.mail = "taro@example.jp";
    author.url = "http://example.jp/";
    author.devEnvironment = "Windows 98\r\nVC++ 6.0";
    author.copyright = "(C) 2001\r\nTaro";
    author.userItem1 = "Extra";
    author.userText1 = "extra text";
    Layout& layout = record.layoutPart.layout;
    // The numbers differ between neighbouring items, so a mixed-up index shows. Item 7 gets 7 % 3
    // = 1 line, indent 7 % 5 = 2, reserved number 1007 and the name "Stored 7".
    for (std::size_t item = 0; item < layout.itemLines.size(); ++item) {
        layout.itemLines[item] = static_cast<std::uint32_t>(item % 3);
        layout.itemIndent[item] = static_cast<std::uint32_t>(item % 5);
        layout.itemReserved[item] = static_cast<std::uint32_t>(1000 + item);
        layout.itemNames[item] = "Stored " + std::to_string(item);
    }
    layout.bracketLeft = "\x81\x79";  // 【
    layout.bracketRight = "\x81\x7a"; // 】
    layout.line1 = "-";
    layout.line2 = "=";
    layout.line1Count = 40;
    layout.line2Count = 20;
    record.layoutPart.sequenceCodes = "0\n50\n4\n";
    // Split at the newlines, this gives four names, the second of them empty, beside the three
    // codes above.
    record.layoutPart.sequenceNames = "Stored 0\n\n\x89\xfc\x8d\x73\nStored 4\n"; // an empty piece, 改行
    return record;
}

void doubleClick(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    QTest::mouseClick(widget, button, {}, at);
    QTest::mouseDClick(widget, button, {}, at);
}

void click(QDialog& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}
