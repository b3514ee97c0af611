/*
 * Checks the wording that problemReason gives for four kinds of problem: each row of the data
 * function supplies a kind, a detail and the exact Japanese sentence that must come out.
 */
#include "app/ProblemMessage.h"

#include "EnglishLeft.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"
#include "QtTestRegistry.h"

#include <QTest>

using namespace pandolin;

// The problems that carry no parts of their own are worded in Japanese too,
// whatever English the core gave as their detail.
class ProblemMessageTest : public QObject {
    Q_OBJECT

private slots:
    void problemWithoutPartsIsJapanese_data()
    {
        // The kind travels as an int, which Qt Test can store without the enum being registered as
        // a metatype; the test casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty file") << int(Problem::Kind::EmptyFile) << QString()
                                    << QString::fromUtf8("ﾌｧｲﾙが空です。");
        QTest::newRow("not a project file at all")
            << int(Problem::Kind::NotAProjectFile) << QString() << QString::fromUtf8("Pandolin ﾌｧｲﾙではありません。");
        QTest::newRow("no memory") << int(Problem::Kind::NotEnoughMemory) << QString()
                                   << QString::fromUtf8("ﾒﾓﾘｰが足りません。");
        // The one row with a detail: the exception's own what() text goes in, and none of it may
        // reach the expected sentence.
        QTest::newRow("ReadMe too large")
            << int(Problem::Kind::ReadMeTooLarge) << QString::fromStdString(ReadMeTooLarge(kMaxReadMeBytes).what())
            << QString::fromUtf8("ReadMe が上限の 256 MiB を超えるため書き出せません。");
    }

    void problemWithoutPartsIsJapanese()
    {
        QFETCH(int, kind);
        QFETCH(QString, detail);
        QFETCH(QString, expected);
        const QString reason = problemReason(Problem{static_cast<Problem::Kind>(kind), "P.pdl", detail.toStdString()});
        QCOMPARE(reason, expected);
        // The listed words may stand in a reason as they are. Since the reason already equals the
        // expected text, this also guards the rows themselves against stray English.
        QVERIFY(
            !holdsEnglishBeside(reason, {QStringLiteral("ReadMe"), QStringLiteral("MiB"), QStringLiteral("Pandolin")}));
    }
};

PANDOLIN_GUILESS_TEST_MAIN(ProblemMessageTest);
#include "ProblemMessageTest.moc"
