// The window-free rules of the schema properties and application settings dialogs.
#include "modSchemaPropertiesRules.h"

#include "IUserInterface.h"
#include "modUtilities.h"

#include <QRegularExpression>

#include <cmath>

using textconstants::CRLF;

namespace schemaproperties {

namespace {

// Turns the text typed into dialog boxes into numbers, verdicts and corrected text, keeping no
// state between calls. ReadDecimalNumber is the shared gate: the page checks, the formatting on
// leaving a box and the undo limit all parse through it, so they agree on what counts as a number.
// Checks append their complaint to the caller's problems text without clearing it, so one string
// can collect the results of several checks. Key filters judge a character before it enters the
// box and leave acting on the answer to the caller.
constexpr int16_t kPointCode = '.';
constexpr int16_t kUnderscoreCode = '_';

} // namespace

bool ReadDecimalNumber(const QString& text, double& value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]+)?|\\.[0-9]+)$"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);   // QString::toDouble reads "." in every locale
    // A very long run of digits matches the pattern yet exceeds the range of a double; it is
    // refused here.
    return ok && std::isfinite(value);
}

QString FormatPageNumber(double value)
{
    // Hundredths, halves away from zero; the nudge keeps 0.125 (held as
    // 0.12499...) on the side its decimal text shows.
    const double scaled = value * 100.0;
    // 1.005 * 100 is held just below 100.5 and would round to 100; the nudge makes it 101, giving
    // "1.01". copysign pushes negative values away from zero too.
    const long long hundredths = std::llround(scaled + std::copysign(1e-7, scaled));
    // The sign is taken after rounding, so -0.001 gives "0.0" without a minus.
    const bool negative = hundredths < 0;
    const long long magnitude = negative ? -hundredths : hundredths;
    const long long whole = magnitude / 100;
    // 8.5 gives 850, so whole 8 and fraction 50, shown as "8.5"; a fraction of 5 is padded to
    // "05".
    const long long fraction = magnitude % 100;
    QString text = QString::number(whole) + QLatin1Char('.');
    if (fraction % 10 == 0)
        text += QString::number(fraction / 10);
    else
        text += QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

QString LeftNumberBoxText(const QString& text)
{
    const QString trimmed = TrimBlanks(text);
    double value = 0;
    return ReadDecimalNumber(trimmed, value) ? FormatPageNumber(value) : trimmed;
}

namespace {

// Returns at the first failed test, so a side adds one line at most. Both limits are inclusive: 1
// and 24 pass.
bool ValidPageSide(const QString& text, const QString& numericLine, const QString& lowName,
                   const QString& highName, QString& problems)
{
    double value = 0;
    if (!ReadDecimalNumber(text, value)) {
        problems += numericLine + CRLF;
        return false;
    }
    if (value < 1) {
        problems += QStringLiteral(" - ") + lowName + QStringLiteral(" must be at least 1 inch") + CRLF;
        return false;
    }
    if (value > 24) {
        problems += QStringLiteral(" - ") + highName + QStringLiteral(" must not be more than 24 inches") + CRLF;
        return false;
    }
    return true;
}

} // namespace

bool ValidPageWidth(const QString& width, QString& problems)
{
    return ValidPageSide(width, QStringLiteral(" - Page width must be numeric"), QStringLiteral("Page width"),
                         QStringLiteral("Page Width"), problems);
}

bool ValidPageHeight(const QString& height, QString& problems)
{
    return ValidPageSide(height, QStringLiteral(" - Page height must be numeric"), QStringLiteral("Page height"),
                         QStringLiteral("Page height"), problems);
}

bool ValidMargin(const QString& margin, const QString& height, const QString& width, QString& problems)
{
    double value = 0;
    double heightValue = 0;
    double widthValue = 0;
    // The upper bound is exclusive and the shorter side decides: on 8.5 by 11 the limit is about
    // 2.83, so 3 fails. An unreadable height or width also fails the margin.
    const bool valid = ReadDecimalNumber(margin, value) && ReadDecimalNumber(height, heightValue) &&
                       ReadDecimalNumber(width, widthValue) && value >= 0 && value < heightValue / 3 &&
                       value < widthValue / 3;
    if (!valid)
        problems += QStringLiteral(" - Margin must be between 0 and 1/3 of the page height/width") + CRLF;
    return valid;
}

KeyAnswer NumberBoxKey(int16_t code, const QString& text, int selectionStart, int selectionLength)
{
    if (code == kPointCode) {
        const int point = int(text.indexOf(QLatin1Char('.')));
        if (point < 0)
            return KeyAnswer::Pass;
        // Typing replaces the selection, so a selected point is about to vanish. In "8.5" with
        // start 1 and length 1 a new point passes; with length 0 it is dropped.
        const bool insideSelection = selectionLength > 0 && point >= selectionStart &&
                                     point < selectionStart + selectionLength;
        return insideSelection ? KeyAnswer::Pass : KeyAnswer::Drop;
    }
    return IsValidKey(code, false, true, true) == 0 ? KeyAnswer::DropWithBeep : KeyAnswer::Pass;
}

KeyAnswer VersionBoxKey(int box, int16_t code, const QString& text)
{
    if (code == kUnderscoreCode)
        return KeyAnswer::Drop;
    // In box 2 a point skips this branch and is judged by IsValidKey below.
    if (code == kPointCode && box < 2) {
        if (!text.isEmpty())
            return KeyAnswer::MoveToNextBox;
        UserInterface().Beep();
        return KeyAnswer::DropWithBeep;
    }
    return IsValidKey(code, true, true, true) == 0 ? KeyAnswer::DropWithBeep : KeyAnswer::Pass;
}

int32_t UndoLimitValue(const QString& text)
{
    double value = 0;
    if (!ReadDecimalNumber(TrimBlanks(text), value))
        return 0;
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value);
    // Clamping must precede the cast, because converting an out-of-range double to int32_t is
    // undefined.
    if (rounded > 2147483647.0)
        return 2147483647;
    if (rounded < -2147483648.0)
        return -2147483647 - 1;
    return int32_t(rounded);
}

udtUndoLimitChange UndoLimitChange(const QString& text, int32_t maximum)
{
    udtUndoLimitChange change;
    double value = 0;
    if (!ReadDecimalNumber(TrimBlanks(text), value)) {
        change.text = QStringLiteral("0");
    } else if (value < 0) {
        change.text = QStringLiteral("0");
        change.beep = true;
    } else if (value > maximum) {
        // The comparison uses the unrounded value, so with a maximum of 50, "50.4" is replaced by
        // "50" with a beep.
        change.text = QString::number(maximum);
        change.beep = true;
    } else {
        change.text = text;
    }
    // Derived from the corrected text, so the limit matches what the box will show: "49.5" stays
    // as typed and yields 50.
    change.value = UndoLimitValue(change.text);
    return change;
}

bool ValidUndoRedoLimit(const QString& text, QString& problems, int32_t maximum)
{
    // Text that is no number counts as 0 and passes when maximum is not negative. The tests see
    // the rounded value, so "50.4" passes a maximum of 50.
    const int32_t value = UndoLimitValue(text);
    if (value < 0) {
        problems += QStringLiteral(" - Undo/Redo limit must not be negative") + CRLF;
        return false;
    }
    if (value > maximum) {
        problems += QStringLiteral(" - Undo/Redo limit must not be more than ") + QString::number(maximum) + CRLF;
        return false;
    }
    return true;
}

} // namespace schemaproperties
