// The SQL text box: the stored settings of a host's instance, and the text
// as rich text.

#include "ctlSQLTextBox.h"

#include "CSQLTextEdit.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWindows32API.h"
#include "modWriteLogUtilities.h"

#include <QTextDocument>

#include <cmath>

namespace {

// The value of the setting with the name (any letter case), or an invalid
// value when the settings do not hold it.
QVariant SQLTextBoxSettingValue(const SQLTextBoxSettings& settings, const QString& name)
{
    // Returns at the first match, so when a name is stored twice the earlier entry wins.
    for (const udtSQLTextBoxSetting& setting : settings) {
        if (IsSameText(setting.strName, name, 1))
            return setting.varValue;
    }
    // An invalid value is the sign for "not stored". A stored empty text or a stored false is
    // still a valid value, so the readers below don't mistake it for a missing one.
    return QVariant();
}

bool ReadSQLTextBoxFlag(const SQLTextBoxSettings& settings, const QString& name, bool defaultValue)
{
    // The default covers only a missing setting. A stored value is converted as it is, whatever
    // its type.
    const QVariant value = SQLTextBoxSettingValue(settings, name);
    return value.isValid() ? value.toBool() : defaultValue;
}

int32_t ReadSQLTextBoxNumber(const SQLTextBoxSettings& settings, const QString& name, int32_t defaultValue)
{
    const QVariant value = SQLTextBoxSettingValue(settings, name);
    // Stored text that is no number converts to 0 here, not to the default.
    return value.isValid() ? value.toInt() : defaultValue;
}

QString ReadSQLTextBoxText(const SQLTextBoxSettings& settings, const QString& name, const QString& defaultValue)
{
    const QVariant value = SQLTextBoxSettingValue(settings, name);
    return value.isValid() ? value.toString() : defaultValue;
}

// Appends the setting unless it holds its default.
void WriteSQLTextBoxSetting(SQLTextBoxSettings& settings, const QString& name, const QVariant& value,
                            const QVariant& defaultValue)
{
    // A skipped setting comes back through the default in ReadProperties, so the defaults used by
    // the two methods must stay equal. If one is changed alone, a control saved at its default
    // reloads with a different value.
    if (value != defaultValue)
        settings.push_back({name, value});
}

// A size in points to four decimals, as the settings store it.
double SQLTextBoxFourDecimals(double value)
{
    // For example, 9.123456 becomes 91234.56, rounds to 91235 and is returned as 9.1235.
    return std::round(value * 10000.0) / 10000.0;
}

// The plain text of the rich text the control writes: font and colour
// tables skipped, "\line" and "\par" line breaks (a last "\par" ends the
// text), "\\", "\{" and "\}" unescaped, "\uN" its character (the stand-in
// after it skipped), other control words dropped.
QString SQLTextBoxPlainTextOfRTF(const QString& rtf)
{
    QString text;
    const qsizetype n = rtf.size();
    // Zero means that text is being kept. In "{\rtf1{\fonttbl{\f0 Arial;}}Hi}" the table word is
    // met at depth 2, so the brace closing the font entry at depth 3 changes nothing, the one at
    // depth 2 ends the skipping, and "Hi" is kept.
    int skipDepth = 0;   // inside a font or colour table: its group depth
    int depth = 0;
    qsizetype i = 0;
    int skipCharacters = 0;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            ++depth;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            // Must be tested before the depth is lowered, because skipDepth holds the depth inside
            // the table's group.
            if (skipDepth > 0 && depth == skipDepth)
                skipDepth = 0;
            --depth;
            ++i;
            continue;
        }
        // Raw line ends only lay out the RTF source. Line breaks of the text come from control
        // words.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            if (skipDepth == 0) {
                if (skipCharacters > 0)
                    --skipCharacters;
                else
                    text += c;
            }
            ++i;
            continue;
        }
        // A control symbol or a control word.
        if (i + 1 >= n)
            break;
        const QChar next = rtf.at(i + 1);
        if (!next.isLetter()) {
            if (skipDepth == 0 && (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')))
                text += next;
            i += 2;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && rtf.at(end).isLetter())
            ++end;
        const QString word = rtf.mid(i + 1, end - i - 1);
        qsizetype numberEnd = end;
        if (numberEnd < n && rtf.at(numberEnd) == QLatin1Char('-'))
            ++numberEnd;
        while (numberEnd < n && rtf.at(numberEnd).isDigit())
            ++numberEnd;
        const QString number = rtf.mid(end, numberEnd - end);
        i = numberEnd;
        if (i < n && rtf.at(i) == QLatin1Char(' '))
            ++i;   // the delimiting blank belongs to the word
        // Only the outermost table sets the depth, so a table word met while skipping can't end
        // the skipping early.
        if (word == QStringLiteral("fonttbl") || word == QStringLiteral("colortbl")) {
            if (skipDepth == 0)
                skipDepth = depth;
            continue;
        }
        if (skipDepth > 0)
            continue;
        // The whole word is compared, so "\pard" adds no line break.
        if (word == QStringLiteral("line") || word == QStringLiteral("par")) {
            text += QLatin1Char('\n');
        } else if (word == QStringLiteral("u") && !number.isEmpty()) {
            // RTF writes the number as signed 16 bits. The casts turn -3913 into the code unit
            // 61623, and a character beyond 16 bits arrives as two such words, one for each
            // surrogate.
            text += QChar(static_cast<char16_t>(static_cast<int16_t>(number.toInt())));
            skipCharacters = 1;
        }
    }
    // The last paragraph mark closes the text; it is no empty line.
    if (rtf.contains(QStringLiteral("\\par")) && text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

void ctlSQLTextBox::ReadProperties(const SQLTextBoxSettings& settings)
{
    // The flag stays up for the whole read and is lowered after the catch, so a failed read
    // doesn't leave it set.
    m_blnSettingText = true;
    try {
        // The font is put together locally and handed over once by setFont. If a conversion throws
        // before that, the control keeps its earlier font.
        QFont font(ReadSQLTextBoxText(settings, QStringLiteral("FontName"), QStringLiteral("Courier New")));
        font.setBold(ReadSQLTextBoxFlag(settings, QStringLiteral("FontBold"), false));
        m_fontCharset = static_cast<int16_t>(ReadSQLTextBoxNumber(settings, QStringLiteral("FontCharset"), 0));
        font.setItalic(ReadSQLTextBoxFlag(settings, QStringLiteral("FontItalic"), false));
        // Read without a helper because the size may be fractional and the number helper would cut
        // it to a whole number.
        const QVariant size = SQLTextBoxSettingValue(settings, QStringLiteral("FontSize"));
        font.setPointSizeF(static_cast<float>(size.isValid() ? size.toDouble() : 10.0));
        font.setStrikeOut(ReadSQLTextBoxFlag(settings, QStringLiteral("FontStrikethrough"), false));
        font.setUnderline(ReadSQLTextBoxFlag(settings, QStringLiteral("FontUnderline"), false));
        setFont(font);
        setText(ReadSQLTextBoxText(settings, QStringLiteral("Text"), QString()));
        setWordWrap(ReadSQLTextBoxFlag(settings, QStringLiteral("WordWrap"), false));
        setLocked(ReadSQLTextBoxFlag(settings, QStringLiteral("Locked"), false));
        setEnabled(ReadSQLTextBoxFlag(settings, QStringLiteral("Enabled"), true));
        setHideSelection(ReadSQLTextBoxFlag(settings, QStringLiteral("HideSelection"), false));
        setMaxLength(ReadSQLTextBoxNumber(settings, QStringLiteral("MaxLength"), 64000));
        setShowStatus(ReadSQLTextBoxFlag(settings, QStringLiteral("ShowStatus"), true));
        setFormatSQL(ReadSQLTextBoxFlag(settings, QStringLiteral("FormatSQL"), true));
        setUserControlledHighlighting(ReadSQLTextBoxNumber(settings, QStringLiteral("UserControlledHighlighting"), 2));
    } catch (...) {
        // Settings applied before the failure stay applied, and those after it keep their earlier
        // values.
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControl_ReadProperties"));
    }
    m_blnSettingText = false;
}

SQLTextBoxSettings ctlSQLTextBox::WriteProperties() const
{
    // Holds only what differs from the defaults, so a control with every value at its default
    // gives an empty list. After a failure the settings gathered so far are still returned.
    SQLTextBoxSettings settings;
    try {
        WriteSQLTextBoxSetting(settings, QStringLiteral("Text"), Text(), QString());
        WriteSQLTextBoxSetting(settings, QStringLiteral("WordWrap"), WordWrap(), false);
        WriteSQLTextBoxSetting(settings, QStringLiteral("Locked"), Locked(), false);
        WriteSQLTextBoxSetting(settings, QStringLiteral("Enabled"), Enabled(), true);
        WriteSQLTextBoxSetting(settings, QStringLiteral("HideSelection"), HideSelection(), false);
        WriteSQLTextBoxSetting(settings, QStringLiteral("MaxLength"), MaxLength(), 64000);
        WriteSQLTextBoxSetting(settings, QStringLiteral("ShowStatus"), ShowStatus(), true);
        WriteSQLTextBoxSetting(settings, QStringLiteral("FormatSQL"), FormatSQL(), true);
        WriteSQLTextBoxSetting(settings, QStringLiteral("UserControlledHighlighting"), UserControlledHighlighting(),
                               2);
        const QFont font = Font();
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontBold"), font.bold(), false);
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontCharset"), static_cast<int>(m_fontCharset), 0);
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontItalic"), font.italic(), false);
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontName"), font.family(), QStringLiteral("Courier New"));
        // Rounding removes the remainder of the float that ReadProperties sets: 8.1 held as a
        // float reads back as about 8.1000004 and is stored as 8.1.
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontSize"), SQLTextBoxFourDecimals(font.pointSizeF()), 10.0);
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontStrikethrough"), font.strikeOut(), false);
        WriteSQLTextBoxSetting(settings, QStringLiteral("FontUnderline"), font.underline(), false);
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::UserControl_WriteProperties"));
    }
    return settings;
}

QString ctlSQLTextBox::TextRTF() const
{
    try {
        // The leading "::" reaches the free function, since inside the class FormatSQL names the
        // property getter. The closing "\par" is the paragraph mark that SQLTextBoxPlainTextOfRTF
        // chops off again, so it adds no empty line when the text is read back. The blank after it
        // belongs to the control word.
        return BuildSQLRichTextHeader(Font()) + ::FormatSQL(Text()) + QStringLiteral("\\par }");
    } catch (...) {
        return QString();
    }
}

// Takes over only the plain text; fonts and colours in the RTF are dropped. Unlike ChangeText it
// sets no undo point but empties both lists, so the user can't step back to the text from before
// the assignment.
void ctlSQLTextBox::setTextRTF(const QString& strTextRTF)
{
    BeginUpdate(m_rtbSQL);
    try {
        SetBoxText(SQLTextBoxPlainTextOfRTF(strTextRTF));
        // Read back from the control, so the remembered text equals what the control holds even
        // where that differs from the parsed string.
        m_strPreviousText = m_rtbSQL->toPlainText();
        ClearUndo();
        ClearRedo();
        UpdateStatus();
    } catch (...) {
        ReportFailure(QStringLiteral("ctlSQLTextBox::TextRTF::Let"));
    }
    // Stands outside the try so that each BeginUpdate is matched, also after a failure.
    EndUpdate(m_rtbSQL);
    Refresh();
}
