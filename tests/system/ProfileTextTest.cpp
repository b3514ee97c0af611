#include "system/ProfileText.h"
#include "QtTestRegistry.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace pandolin;

class ProfileTextTest : public QObject {
    Q_OBJECT

private slots:
    void whatQtsIniFormatWroteReadsTheSame();
    void ourTextIsWhatQtsIniFormatWrites();
    void typeMarkersOtherThanBytesAreTheirText_data();
    void typeMarkersOtherThanBytesAreTheirText();
    void damagedTextReadsAsWhatItHolds();
};

namespace {

// Values of every kind the profile keeps, with every character that Qt's
// INI format escapes, quotes or encodes.
QSettings::SettingsMap everyKindOfValue()
{
    QByteArray allBytes;
    for (int byte = 0; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);
    return {
        {"Recent File List/File1", QStringLiteral("/home/u/a b/プロジェクト.pdl")},
        {"Recent File List/File2", QStringLiteral(" spaces at both ends ")},
        {"ReadMe/DownloadUrl", QStringLiteral("https://example.org/a;b,c=d\"e\\f")},
        {"ReadMe/Format", QStringLiteral("@markdown")},
        {"ReadMe/Controls", QString::fromUtf8("a\tb\nc\rd\x01"
                                              "e\x7f"
                                              "f") +
                                QChar(0) + QStringLiteral("1a")},
        {"ReadMe/Emoji", QString::fromUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC")},
        {"ReadMe/Empty", QString()},
        {"ReadMe/Compatible", true},
        {"ReadMe/LeaveOutEmptyItems", false},
        {"Scan/ExcludePatterns", QStringList{"*.obj", "a, b", " c ", "@x", "日本"}},
        {"Scan/OnePattern", QStringList{".git"}},
        {"Scan/NoPatterns", QStringList{}},
        {"Window/State", allBytes},
        {"Dialogs/Layout Dialog/Inner", QStringLiteral("640x480")},
        {"General/Key", QStringLiteral("in a section named General")},
        {"TopLevel", QStringLiteral("no section")},
    };
}

// What Qt's INI format writes for the values, read back by Qt.
struct QtWritten {
    QByteArray text;
    QSettings::SettingsMap readBack;
};

QtWritten writtenByQt(const QSettings::SettingsMap& values)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("qt.ini"));
    {
        QSettings qt(file, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            qt.setValue(value.key(), value.value());
    }
    QSettings qt(file, QSettings::IniFormat);
    QSettings::SettingsMap readBack;
    for (const QString& key : qt.allKeys())
        readBack.insert(key, qt.value(key));
    QFile bytes(file);
    if (!bytes.open(QIODevice::ReadOnly))
        return {};
    return {bytes.readAll(), readBack};
}

} // namespace

// A profile Qt wrote gives every value Qt itself reads from it: texts,
// lists, bytes and the empty list alike.
void ProfileTextTest::whatQtsIniFormatWroteReadsTheSame()
{
    const QtWritten qt = writtenByQt(everyKindOfValue());
    QVERIFY(!qt.text.isEmpty());
    const QSettings::SettingsMap ours = readProfileText(qt.text);
    QCOMPARE(ours.keys(), qt.readBack.keys());
    for (auto expected = qt.readBack.cbegin(); expected != qt.readBack.cend(); ++expected) {
        const QVariant& value = ours[expected.key()];
        switch (expected.value().typeId()) {
        case QMetaType::QByteArray:
            QCOMPARE(value.typeId(), QMetaType::QByteArray);
            QCOMPARE(value.toByteArray(), expected.value().toByteArray());
            break;
        case QMetaType::QStringList:
        case QMetaType::UnknownType:
            QCOMPARE(value.toStringList(), expected.value().toStringList());
            break;
        default:
            QCOMPARE(value.toString(), expected.value().toString());
        }
    }
}

void ProfileTextTest::ourTextIsWhatQtsIniFormatWrites()
{
    const QSettings::SettingsMap values = everyKindOfValue();
    QCOMPARE(writeProfileText(values), writtenByQt(values).text);
}

// Qt would make a stored type of these, warning about a crafted type name
// with its bytes; here each is its text, and nothing is said.
void ProfileTextTest::typeMarkersOtherThanBytesAreTheirText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("crafted type name") << QByteArray("k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\b\\x1b[31mEVIL)")
                                       << QStringLiteral("@Variant(") + QChar(0) + QChar(0) + QChar(0) + QChar(0x7F) +
                                              QChar(0) + QChar(0) + QChar(0) + QChar(8) + QChar(0x1B) +
                                              QStringLiteral("[31mEVIL)");
    QTest::newRow("size") << QByteArray("k=@Size(10 20)") << QStringLiteral("@Size(10 20)");
    QTest::newRow("unknown marker") << QByteArray("k=@Whatever") << QStringLiteral("@Whatever");
    QTest::newRow("doubled marker") << QByteArray("k=@@Variant(x)") << QStringLiteral("@Variant(x)");
}

void ProfileTextTest::typeMarkersOtherThanBytesAreTheirText()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QSettings::SettingsMap read = readProfileText("[S]\n" + line + "\n");
    QCOMPARE(read.value(QStringLiteral("S/k")).typeId(), QMetaType::QString);
    QCOMPARE(read.value(QStringLiteral("S/k")).toString(), text);
}

// Cut escapes, quotes left open, stray lines, numbers too long for a
// character or standing for half a surrogate pair, and keys with an empty
// part read as far as they go, or not at all; nothing is lost of the lines
// around.
void ProfileTextTest::damagedTextReadsAsWhatItHolds()
{
    const QByteArray damaged = "garbage line\n[unclosed\n=no key\n[S]\na=\"open quote, still open\nb=\\x41424344454647"
                               "\nc=\\\nd%U12=x\ne%zz=y\nf=@ByteArray(no end\ng=ok\nh=\\xd800\nempty/=part\n"
                               "[S/]\nx=in a section with an empty part\n";
    const QSettings::SettingsMap read = readProfileText(damaged);
    QCOMPARE(read.value("S/a").toString(), QStringLiteral("open quote, still open"));
    QCOMPARE(read.value("S/b").toString(), QString(QChar(0x4647)));
    QCOMPARE(read.value("S/c").toString(), QStringLiteral("\\"));
    QCOMPARE(read.value("S/d%U12").toString(), QStringLiteral("x"));
    QCOMPARE(read.value("S/e%zz").toString(), QStringLiteral("y"));
    QCOMPARE(read.value("S/f").toString(), QStringLiteral("@ByteArray(no end"));
    QCOMPARE(read.value("S/g").toString(), QStringLiteral("ok"));
    QCOMPARE(read.value("S/h").toString(), QString(QChar(QChar::ReplacementCharacter)));
    QCOMPARE(read.size(), 8);
    // What is read is written so that it reads back the same.
    QCOMPARE(readProfileText(writeProfileText(read)), read);
}

PANDOLIN_TEST_MAIN(ProfileTextTest);
#include "ProfileTextTest.moc"
