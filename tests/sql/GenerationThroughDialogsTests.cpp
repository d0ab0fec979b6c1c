// A generation run through the real options dialog and overwrite prompt:
// the choices reach the document only after OK, an unticked sub-folder
// leaves its objects out, and a second run into the same folder asks before
// it overwrites.

#include "sql/GenerationDialogsTestFixture.h"
#include "sql/GeneratorTestFixture.h"

#include "CGenerateSQLDialogs.h"
#include "CPromptDialogs.h"
#include "CTreeView.h"
#include "frmConfirmFileOverwrite.h"
#include "frmGenerateSQL.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Runs the generator against the real dialogs. A test registers a handler for a form first and
// calls Run() afterwards, because the modal dialog blocks until that handler clicks a button.
class GenerationThroughDialogsTest : public GeneratorTest {
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        // Has to follow the base SetUp(), which installs the fake dialog; the later call replaces
        // it.
        InstallGenerateSQLDialogs(&realDialogs);
        InstallPromptDialogs(&prompts);
        made = AddEveryKind();
    }
    void TearDown() override
    {
        // Only the prompts are withdrawn here; the base TearDown() withdraws the options dialog.
        InstallPromptDialogs(nullptr);
        GeneratorTest::TearDown();
    }

    bool Run()
    {
        bool dropAll = false;
        CGenerateDatabaseSchemaSQL generator;
        return generator.GenerateSQL(dbs.get(), false, dropAll);
    }

    // Joins the contents of all output files, so a check need not know which file holds a
    // statement.
    QString AllText() const
    {
        QString text;
        for (const QString& file : FilesUnder(folder))
            text += ReadText(QDir(folder).filePath(file));
        return text;
    }

    CGenerateSQLDialogs realDialogs;
    CPromptDialogs prompts{nullptr};
    EveryKind made;
};

TEST_F(GenerationThroughDialogsTest, OKWritesTheChoicesAndTheScriptsAndASecondRunAsksBeforeOverwriting)
{
    // The tree key of a sub-folder is its path: the kind, the table's ID and the sub-folder name,
    // joined by null characters.
    const QString indexes = QStringList({QStringLiteral("Tables"), QString::number(made.orders->lngTableID()),
                                         QStringLiteral("Indexes")})
                                .join(QChar(u'\0'));
    // Cancel first: nothing is written, the document keeps its settings.
    const QString storedFolder = dbs->strGenerateToFilePath();
    WhenModalLoaded<frmGenerateSQL>([this](frmGenerateSQL& form) {
        form.findChild<QLineEdit*>(QStringLiteral("txtTargetPath"))->setText(folder);
        form.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_FALSE(Run());
    EXPECT_EQ(dbs->strGenerateToFilePath(), storedFolder);
    EXPECT_FALSE(QDir(folder).exists());

    WhenModalLoaded<frmGenerateSQL>([this, indexes](frmGenerateSQL& form) {
        // Entry 1 of the box is the file output; the check after the run expects the same number
        // in the document.
        form.findChild<QComboBox*>(QStringLiteral("cmbOutputTo"))->setCurrentIndex(1);
        form.findChild<QLineEdit*>(QStringLiteral("txtTargetPath"))->setText(folder);
        form.findChild<QLineEdit*>(QStringLiteral("txtTargetFilename"))->setText(QStringLiteral("Shop"));
        // The user unticks the Orders table's Indexes sub-folder.
        QTreeWidgetItem* node = form.tvwSchemaObjects()->NodeByKey(indexes);
        ASSERT_NE(node, nullptr);
        node->setCheckState(0, Qt::Unchecked);
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(Run());
    EXPECT_EQ(dbs->strGenerateToFilePath(), folder);
    EXPECT_EQ(dbs->enuGenerateTo(), 1);
    // Read now, because the second run overwrites these files.
    const QString first = AllText();
    EXPECT_TRUE(first.contains(QStringLiteral("CREATE TABLE")));
    EXPECT_FALSE(first.contains(made.index->strIndexName()));
    EXPECT_TRUE(FilesUnder(folder).join(QLatin1Char(' ')).contains(QStringLiteral(".bat"), Qt::CaseInsensitive));

    int prompted = 0;
    WhenModalLoaded<frmGenerateSQL>([&prompted](frmGenerateSQL& form) {
        // Registered from inside the first handler, since the overwrite prompt opens only after OK
        // has closed the options dialog.
        WhenModalLoaded<frmConfirmFileOverwrite>([&prompted](frmConfirmFileOverwrite& prompt) {
            ++prompted;
            prompt.findChild<QPushButton*>(QStringLiteral("btnYesToAll"))->click();
        });
        form.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(Run());
    // One prompt is enough for several existing files, because "yes to all" answers for the rest.
    EXPECT_EQ(prompted, 1);
    // The second run preselects the whole schema again, index included.
    EXPECT_TRUE(AllText().contains(made.index->strIndexName()));
}
