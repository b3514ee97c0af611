/*
 * Compares the full Japanese text of four problems with the expected wording. Each data row passes
 * an index into kDetails, since the variant itself is not a type registered for Qt's test data.
 * The order of kDetails and the row numbers must therefore change together.
 */
#include "wording/JapaneseFaultText.h"

#include "EnglishLeft.h"
#include "readme/ReadMeGenerator.h"

#include <QTest>

#include <vector>

using namespace pandolin;

namespace {

// The problems that carry no parts the desktop user reads, by row.
const std::vector<Problem::Detail> kDetails = {
    Problem::EmptyFile{},
    Problem::NotAProjectFile{},
    Problem::NotEnoughMemory{},
    Problem::ReadMeTooLarge{{kMaxReadMeBytes, std::nullopt}},
};

} // namespace

// The problems that carry no parts of their own are worded in Japanese too.
class JapaneseProblemTextTest : public QObject {
    Q_OBJECT

private slots:
    void problemWithoutPartsIsJapanese_data()
    {
        QTest::addColumn<int>("detail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty file") << 0 << QString::fromUtf8("ﾌｧｲﾙが空です。");
        QTest::newRow("not a project file at all") << 1 << QString::fromUtf8("Pandolin ﾌｧｲﾙではありません。");
        QTest::newRow("no memory") << 2 << QString::fromUtf8("ﾒﾓﾘｰが足りません。");
        // With no tree size given, the text blames the layout's line feeds and rulers. The 256 MiB
        // comes from kMaxReadMeBytes, so changing that limit changes this text.
        QTest::newRow("ReadMe too large")
            << 3
            << QString::fromUtf8(
                   "ReadMe が上限の 256 MiB を超えるため書き出せません。ﾚｲｱｳﾄの改行数か水平線の回数が大きすぎます。");
    }

    void problemWithoutPartsIsJapanese()
    {
        QFETCH(int, detail);
        QFETCH(QString, expected);
        // at() throws on a row number beyond the list, where [] would read past its end.
        const QString reason = japaneseText(Problem{"P.pdl", kDetails.at(static_cast<std::size_t>(detail))});
        QCOMPARE(reason, expected);
        QVERIFY(
            !holdsEnglishBeside(reason, {QStringLiteral("ReadMe"), QStringLiteral("MiB"), QStringLiteral("Pandolin")}));
    }
};

QTEST_GUILESS_MAIN(JapaneseProblemTextTest)
#include "JapaneseProblemTextTest.moc"
