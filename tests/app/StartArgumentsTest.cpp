// The project named on the command line at start.
#include "AppFixture.h"
#include "QtTestRegistry.h"

#include <QTest>

using namespace pandolin;

class StartArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void theFileAfterTheEndOfOptionsIsOpened();
};

// pandolin -- -x.pdl opens -x.pdl, not a file named "--".
void StartArgumentsTest::theFileAfterTheEndOfOptionsIsOpened()
{
    AppFixture fixture;
    Project project = sampleProject();
    project.name = "Dash";
    const QString file = fixture.writeProject(QStringLiteral("-x.pdl"), project);
    fixture.start({QStringLiteral("--"), file});
    QCOMPARE(fixture.doc().filePath(), file);
    QCOMPARE(fixture.doc().project().name, "Dash");
    QVERIFY(fixture.prompts.texts(ScriptedPrompts::Kind::Error).isEmpty());
}

PANDOLIN_TEST_MAIN(StartArgumentsTest);
#include "StartArgumentsTest.moc"
