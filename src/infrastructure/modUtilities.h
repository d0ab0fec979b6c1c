#pragma once
// General helpers: text and pattern, file and path, form and control, list
// and sorting. Paths use the platform separator "/"; the path helpers also
// accept "\" as a separator.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// ---- Text and pattern helpers -------------------------------------------

// 0 exact, 1 lower-cased, 2 the platform's text comparison; texts of
// different length are never the same.
bool IsSameText(const QString& text1, const QString& text2, int32_t mode);
// Trims blanks at both ends and removes every match of the pattern (case
// ignored, all matches).
QString CleanString(const QString& text, const QString& pattern);
// Removes white space and NUL characters at both ends until nothing changes.
QString SuperTrim(const QString& text);
// Drops leading digits.
QString TrimLeadingNumbers(const QString& text);
bool RangeCheck(int32_t& value, int32_t minimum, int32_t maximum,
                bool clampToMinimum, bool clampToMaximum, bool beep);
// Lets pending user-interface events run when counter is a multiple of step.
void CatchUp(int32_t counter, int32_t step);
// Replaces every lone LF, or LF after CR or FF... as the helpers describe.
QString RepairSingleLineFeedCharacters(const QString& text);

// A prepared regular expression with the flags of the platform's engine:
// global (all matches) or first match only.
struct CRegExp {
    QRegularExpression expression;
    bool global = false;
};
void InitializeRegularExpression(std::unique_ptr<CRegExp>& regExp, const QString& pattern,
                                 bool global, bool ignoreCase, bool multiLine,
                                 bool raw, bool wholeWord);

// ---- File and path helpers ----------------------------------------------

// The text up to and including its last separator; empty when none.
QString GetPath(const QString& path);
// The part after the last separator; with withoutExtension, before its last ".".
QString GetFileName(const QString& path, bool withoutExtension);
// The file name completed with the extension, or empty text when refused.
QString ValidateFilename(const QString& fileName, const QString& extension);
bool IsReadOnly(const QString& path, bool show, const QString& extraText = QString(),
                const QString& title = QString());
