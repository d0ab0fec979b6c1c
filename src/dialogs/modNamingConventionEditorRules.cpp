// The window-free rules of the naming-convention editor and its item dialogs.
#include "modNamingConventionEditorRules.h"

#include "IUserInterface.h"
#include "modInputCodes.h"
#include "modUtilities.h"

namespace namingconventioneditor {

namespace {

// Turns a data-type item into its row of cell texts and decides which keys the lists and item
// boxes of the naming-convention editor accept. The list functions only name the command, leaving
// the caller to run it. The box filters judge one typed character at a time and may beep, so they
// should be asked once per keystroke. LeadingDigits reads a box's text back as a number.
QString FlagText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// A length held as digits loses its leading zeros; "MAX" and other texts stay.
QString LengthText(const QString& length)
{
    const QString trimmed = length.trimmed();
    // Empty text does not count as digits and is returned as it is.
    bool digits = !trimmed.isEmpty();
    for (const QChar c : trimmed)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        return trimmed;
    qsizetype first = 0;
    // Stops before the last character, so "007" becomes "7" and "000" becomes "0", not an empty
    // text.
    while (first < trimmed.size() - 1 && trimmed.at(first) == QLatin1Char('0'))
        ++first;
    return trimmed.mid(first);
}

// The virtual key code of a letter equals its capital's character code, whatever the Shift state.
constexpr int16_t kNamingVirtualA = 'A';
constexpr int16_t kNamingVirtualD = 'D';
constexpr int16_t kNamingVirtualE = 'E';

} // namespace

QStringList DataTypeRowTexts(const udtNamingConventionItem& item)
{
    QString size;
    switch (item.enuSize) {
    case 0:
        size = QStringLiteral("NA");
        break;
    case 1:
        size = QStringLiteral("L: ") + LengthText(item.lngLength);
        break;
    // Sizes other than 0 and 1 are shown by precision and scale: 10 and 2 give "P: 10 / S: 2".
    default:
        size = QStringLiteral("P: ") + QString::number(item.lngPrecision) + QStringLiteral(" / S: ") +
               QString::number(item.lngScale);
        break;
    }
    return {item.strType.trimmed(), item.strPrefix.trimmed(), size, FlagText(item.blnNullable),
            FlagText(item.blnIdentity)};
}

ListKeyAction DataTypeListKey(int16_t virtualKey, int16_t shift)
{
    // Each path of this switch returns, so a Ctrl combination cannot reach the Delete and Insert
    // tests below.
    if (shift == vbCtrlMask) {
        switch (virtualKey) {
        case kNamingVirtualA:
            return ListKeyAction::Add;
        case kNamingVirtualE:
            return ListKeyAction::Edit;
        case kNamingVirtualD:
            return ListKeyAction::Delete;
        default:
            return ListKeyAction::None;
        }
    }
    if (virtualKey == vbKeyDelete)
        return ListKeyAction::Delete;
    if (virtualKey == vbKeyInsert)
        return ListKeyAction::Add;
    return ListKeyAction::None;
}

bool ObjectListEditKey(int16_t virtualKey, int16_t shift)
{
    return virtualKey == kNamingVirtualE && shift == vbCtrlMask;
}

bool DataTypeBoxTakes(DataTypeBox box, int16_t code)
{
    // Letters and digits exclude each other: a number box takes no letters, the other two no
    // digits.
    const bool letters = box != DataTypeBox::Number;
    return IsValidKey(code, letters, !letters, true) != 0;
}

bool DefaultObjectBoxTakes(bool suffix, const QString& itemName, int16_t code)
{
    // Decided before IsValidKey is asked, so the beep for a refused "#" has to be made here.
    if (code == '#') {
        const bool numbered = itemName == QLatin1String("ForeignKeyConstraint") ||
                              itemName == QLatin1String("Trigger") || itemName == QLatin1String("CheckConstraint");
        if (!numbered)
            UserInterface().Beep();
        return numbered;
    }
    if (suffix && code == '%')
        return true;
    return IsValidKey(code, true, false, true) != 0;
}

int32_t LeadingDigits(const QString& text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        // Checked after every digit, so the 64-bit value cannot overflow: "99999999999" gives
        // 2147483647, "12ab" gives 12.
        if (value > 2147483647)
            return 2147483647;
    }
    return int32_t(value);
}

} // namespace namingconventioneditor
