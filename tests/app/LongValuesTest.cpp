// Values longer than an edit box's default limit (32,767 characters) go
// through the form, the dialogs and a save whole.
#include "AppFixture.h"
#include "QtTestRegistry.h"
#include "WhenModalRuns.h"

#include "storage/FieldCatalogue.h"
#include "storage/ProjectFile.h"
#include "ui/LayoutDialog.h"
#include "ui/UserInfoDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

namespace {

constexpr std::size_t kLong = 40000;

// Every text of the project, each long and each its own.
Project longValues()
{
    Project project = sampleProject();
    char mark = 'a';
    for (const ProjectTextField& field : kProjectTextFields)
        project.*field.member = std::string(kLong, mark++);
    for (const AuthorField& field : kAuthorFields)
        project.author.*field.member = std::string(kLong, mark++);
    for (const LayoutTextField& field : kLayoutTextFields)
        project.layout.*field.member = std::string(kLong, mark++);
    return project;
}

void pressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
}

} // namespace

class LongValuesTest : public QObject {
    Q_OBJECT

private slots:
    void longValuesAreShownAndKeptWhole();
};

void LongValuesTest::longValuesAreShownAndKeptWhole()
{
    AppFixture fixture;
    const Project original = longValues();
    const QString file = fixture.writeProject(QStringLiteral("long.pdl"), original);
    fixture.start({file});
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    QCOMPARE(name->text().size(), qsizetype(kLong));
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_Exclam);

    WhenModalRuns<UserInfoDialog> author([](UserInfoDialog& dialog) { pressOk(dialog); });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(author.ran());
    WhenModalRuns<LayoutDialog> layout([](LayoutDialog& dialog) { pressOk(dialog); });
    fixture.trigger("ID_README_SETTING");
    QVERIFY(layout.ran());
    fixture.trigger("ID_FILE_SAVE");

    Project expected = original;
    expected.name += "!";
    const Project saved = readProjectFile(AppFixture::readBytes(file));
    for (const ProjectTextField& field : kProjectTextFields)
        QCOMPARE((saved.*field.member).size(), (expected.*field.member).size());
    for (const AuthorField& field : kAuthorFields)
        QCOMPARE((saved.author.*field.member).size(), kLong);
    for (const LayoutTextField& field : kLayoutTextFields)
        QCOMPARE((saved.layout.*field.member).size(), kLong);
    QVERIFY(saved == expected);
}

PANDOLIN_TEST_MAIN(LongValuesTest);
#include "LongValuesTest.moc"
