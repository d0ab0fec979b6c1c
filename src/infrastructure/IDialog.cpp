// Dialog protocol helpers: the "Not available yet" note and a form's dialog caption.
#include "IDialog.h"

#include <QHash>

namespace IDialog_ {

uint64_t g_factoryGeneration = 0;

} // namespace IDialog_

void NoteDialogFactoryInstalled()
{
    ++IDialog_::g_factoryGeneration;
}

uint64_t DialogFactoryGeneration()
{
    return IDialog_::g_factoryGeneration;
}

void NoteDialogNotAvailable(const QString& caption)
{
    SetStatus(QStringLiteral("Not available yet: ") + caption);
}

QString DialogCaptionOfForm(const QString& formName)
{
    // Forms whose caption is fixed and differs from their name's words.
    static const QHash<QString, QString> fixedCaptions = {
        {QStringLiteral("frmDatabaseSchemaGoto"), QStringLiteral("Goto")},
        {QStringLiteral("frmSubstituteDeleteCancel"), QStringLiteral("Substitute, Delete or Cancel?")},
        {QStringLiteral("frmConfirmDeleteViewColumn"), QStringLiteral("Delete View Column?")},
        {QStringLiteral("frmConfirmDeleteViewFromObject"), QStringLiteral("Delete From Object?")},
        {QStringLiteral("frmConfirmSetViewManualEditOn"), QStringLiteral("Set Manual Edit On")},
        {QStringLiteral("frmProcessAddedUniqueConstraintColumnReferences"),
         QStringLiteral("Unique Constraint Column Added")},
        {QStringLiteral("frmProcessForeignKeyColumnDataTypeChange"), QStringLiteral("Data Type Changed")},
        {QStringLiteral("frmAddEditDatabaseSchema"), QStringLiteral("Schema Properties")},
        {QStringLiteral("frmGenerateSQL"), QStringLiteral("Generate SQL")},
        {QStringLiteral("frmManageDatabaseSchemaDefaults"), QStringLiteral("Application Settings")},
        {QStringLiteral("frmManageNamingConventions"), QStringLiteral("Naming Conventions")},
    };
    const auto fixed = fixedCaptions.constFind(formName);
    if (fixed != fixedCaptions.constEnd())
        return fixed.value();
    QString name = formName;
    if (name.startsWith(QLatin1String("frm")))
        name.remove(0, 3);
    if (name.startsWith(QLatin1String("AddEdit")))
        name.remove(0, 7);
    // Words start at a capital that follows a small letter, or at the last
    // capital of a run followed by a small letter ("SQLText" gives "SQL Text").
    QString words;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (i > 0 && c.isUpper()) {
            const bool afterSmall = name.at(i - 1).isLower();
            const bool endsRun = name.at(i - 1).isUpper() && i + 1 < name.size() && name.at(i + 1).isLower();
            if (afterSmall || endsRun)
                words.append(QLatin1Char(' '));
        }
        words.append(c);
    }
    return words;
}
