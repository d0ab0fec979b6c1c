#pragma once
// General helpers: text and pattern, file and path, user interface, list
// and sorting. Paths use the platform separator "/"; the path helpers also
// accept "\" as a separator.
//
// Lists: every list these helpers keep is 1-based with an unused element 0.
// Integer lists are std::vector<int32_t>, text lists are QStringList; a new,
// empty list holds just element 0 (NewLongArray(), NewStringArray()), the
// number of values is UBound(list) = size - 1. A list without even element 0
// was never sized: the helpers report that as a failure.
//
// Byte buffers are QByteArray. A file read whole holds its bytes from index
// 0; a copy made by CopyByteArray holds 0 at index 0 and the kept bytes from
// index 1 on.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// ---- Text and pattern helpers -------------------------------------------

namespace textconstants {
// The line break of every text the program writes: logs, messages, SQL and
// document elements. Files bring it in by "using textconstants::CRLF;".
inline const QString CRLF = QStringLiteral("\r\n");
// One level of indentation in the document elements and the SQL.
inline const QString TAB = QStringLiteral("\t");
} // namespace textconstants

// The box a dialog shows for the problems its OK found: "Please correct the
// following error(s):", a blank line, then the problem lines.
QString CorrectionBoxText(const QString& problems);

// 0 exact, 1 lower-cased, 2 case-insensitive comparison; texts of different
// length are never the same; any other mode gives false.
bool IsSameText(const QString& text1, const QString& text2, int32_t mode);
// The same for texts seen in place (a part of a longer text, a trimmed name).
bool IsSameText(QStringView text1, QStringView text2, int32_t mode);
// Two texts of equal length compared with the letter case of A to Z
// ignored: 1 the same, 0 different before any character beyond ASCII, -1 a
// character beyond ASCII met first (the caller then lower-cases in full).
int32_t CompareAsciiIgnoringCase(QStringView text1, QStringView text2);
// Exact comparison (as ==) that finds texts sharing one buffer, such as a
// record's copy and its source, equal without comparing their characters.
inline bool IsSameString(const QString& text1, const QString& text2)
{
    return text1.size() == text2.size() && (text1.constData() == text2.constData() || text1 == text2);
}
// An ASCII character lower-cased (A to Z alone change).
inline char16_t LowerASCII(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}
// The key under which texts that IsSameText mode 1 finds the same are alike:
// IsSameText(a, b, 1) exactly when SameTextKey(a) == SameTextKey(b). Hash
// maps of names that ignore letter case are keyed by it.
QString SameTextKey(const QString& text);
// SameTextKey(text) for one look-up, made without taking memory when the
// text is ASCII: the key's characters stay in the object's own room, which
// key() refers to. A map is looked up by key() while the object lives; a key
// that is kept (inserted) is made by SameTextKey. Holds the open budget
// (250 ms): with a key of its own per look-up the open takes 2.4 % more
// instructions (1,253 M to 1,284 M).
class SameTextLookupKey {
public:
    explicit SameTextLookupKey(const QString& text);
    SameTextLookupKey(const SameTextLookupKey&) = delete;
    SameTextLookupKey& operator=(const SameTextLookupKey&) = delete;
    const QString& key() const { return m_key; }

private:
    QVarLengthArray<char16_t, 64> m_room;
    QString m_key;
};
// Trims blanks (code 32) at both ends and removes every match of the pattern
// (case ignored, all matches).
QString CleanString(const QString& text, const QString& pattern);
// Removes blanks (space characters only) at both ends.
QString TrimBlanks(const QString& text);
// TrimBlanks(text).isEmpty(), told without making the trimmed copy.
bool IsBlankText(const QString& text);
// A text trimmed of blanks as a signed 32-bit decimal integer: optional sign
// and digits only ("050" gives 50). Anything else raises error 13 (Type
// mismatch), a value outside the range error 6 (Overflow).
int32_t ReadStrictInt32(const QString& text);
// A flag as document elements hold it: "True" or "False" in any letter case,
// or a number as ReadStrictInt32 reads it (0 false, any other value true),
// white space around it ignored. Anything else raises as ReadStrictInt32
// does: error 13 (Type mismatch), or 6 (Overflow) for a number out of range.
bool ReadElementFlag(const QString& text);
// The same read reporting by its result: false, and the value untouched,
// where ReadElementFlag raises.
bool TryReadElementFlag(const QString& text, bool& value);
// How a flag is written: "True"/"False" (the settings file and most
// elements) or "TRUE"/"FALSE" (the Table element's properties).
enum class FlagLetterCase { Capitalized, Upper };
QString FlagText(bool value, FlagLetterCase letterCase = FlagLetterCase::Capitalized);
// Removes white space (blank, tab, LF, VT, FF, CR) and NUL characters at
// both ends.
QString SuperTrim(const QString& text);
// Drops leading decimal digits.
QString TrimLeadingNumbers(const QString& text);
// Makes every line break CR LF: a bare LF, CR LF and FF LF all become CR LF;
// a CR or FF without a following LF stays.
QString RepairSingleLineFeedCharacters(const QString& text);
// Every CR that no LF follows made CR LF (the other line breaks as they are).
QString RepairLoneCarriageReturns(const QString& text);
// True for the bytes 8, 9, 10, 13, 32 and 160.
bool IsWhiteSpace(uint8_t byte);
// The key-stroke filter of text boxes: the key code itself when it is
// accepted, otherwise 0 (and a beep). Escape (27) is always accepted.
int16_t IsValidKey(int16_t keyCode, bool letters, bool digits, bool editingKeys);
// A text of count tab characters (empty for 0 or less).
QString CreateTabString(int32_t count);
// The text without control characters: C0 (tab, CR and LF included), DEL,
// C1, and the Unicode line and paragraph separators. For values written into
// a line of their own (script header lines, batch-file values).
QString RemoveControlCharacters(const QString& text);

// One numbered capture group of a match. A group that took no part in the
// match has position -1, length 0 and an empty value.
struct CRegExpSubMatch {
    int32_t position = -1;  // from 0, in the text as passed
    int32_t length = 0;
    QString value;
};

// One match of a regular expression.
struct CRegExpMatch {
    int32_t position = 0;   // from 0
    int32_t length = 0;
    QString value;
    // One entry per capture group of the pattern, in the order of their
    // opening parentheses: subMatches[0] is group 1. Groups of a branch
    // reset "(?|...|...)" share their number, as the engine counts them.
    std::vector<CRegExpSubMatch> subMatches;
};

// A prepared regular expression with the switches of the program's pattern
// engine: global (every match rather than the first), ignore case and
// multi-line. Without multi-line, "$" matches only at the very end of the
// text.
struct CRegExp {
    QRegularExpression expression;
    QString pattern;       // the pattern as set, before adaptation to the engine
    bool global = false;
    bool ignoreCase = false;
    bool multiLine = false;

    // Sets the pattern and the three switches.
    void Configure(const QString& patternText, bool globalMatch, bool caseInsensitive,
                   bool multiLineAnchors);
    // Does the text hold a match?
    bool Test(const QString& text) const;
    // The first match, or every match when global, each with its capture
    // groups.
    std::vector<CRegExpMatch> Execute(const QString& text) const;
    // The text with the first match, or every match when global, replaced by
    // the replacement text exactly as written (no back references).
    QString Replace(const QString& text, const QString& replacement) const;
    // The text as the expression is matched against it (positions are those
    // of the text as passed).
    QString Subject(const QString& text) const;
};

// Creates the regular expression when empty, otherwise reuses it; sets the
// switches and the pattern: the text as written when raw, else escaped so it
// matches literally; whole word wraps it in "\b".
void InitializeRegularExpression(std::unique_ptr<CRegExp>& regExp, const QString& pattern,
                                 bool global, bool ignoreCase, bool multiLine,
                                 bool raw, bool wholeWord);
// Puts a backslash before each of \ ^ $ * + ? . ( ) | [ ] { }.
QString EscapeRegularExpressionSequences(const QString& text);

// Clamps the value to the maximum and then the minimum when told to; true
// when minimum <= value <= maximum afterwards. Beeps when a clamp was made
// and beep is set.
bool RangeCheck(int32_t& value, int32_t minimum, int32_t maximum,
                bool clampToMinimum, bool clampToMaximum, bool beep);
bool RangeCheck(int16_t& value, int32_t minimum, int32_t maximum,
                bool clampToMinimum, bool clampToMaximum, bool beep);

// ---- File and path helpers ----------------------------------------------

// The text up to and including its last separator; empty when none.
QString GetPath(const QString& path);
// The part after the last separator; with withoutExtension, before its last ".".
QString GetFileName(const QString& path, bool withoutExtension);
// Makes the folder when it is not there (one level; its parent must exist).
// True when the folder exists afterwards.
bool PreparePath(const QString& folder);
// True when something exists at the path and it is read-only (the user may
// not write it, or it carries no owner write permission). With show, a
// warning box says so, followed by extraText when given.
bool IsReadOnly(const QString& path, bool show, const QString& extraText = QString(),
                const QString& title = QString());
// The file name completed with the extension (given with its leading dot),
// or empty text when either is not acceptable.
QString ValidateFilename(const QString& fileName, const QString& extension);
// 6 (yes) when nothing exists at the path (toAll becomes false); otherwise
// the overwrite prompt's answer: 6 yes, 7 no, 2 cancel, with its to-all flag.
int32_t ConfirmFileOverwrite(const QString& path, bool& toAll);
// One file of a batch of writes: folder + fileName (plain concatenation).
// toAll and lastAnswer belong to the caller for the whole batch.
bool CanISaveFile(const QString& folder, const QString& fileName, bool& toAll,
                  int32_t& lastAnswer);
// True when both files exist and hold the same bytes (white space left out
// when ignoreWhiteSpace). Two empty files are the same.
bool CompareFiles(const QString& path1, const QString& path2, bool ignoreWhiteSpace);
bool CompareByteArrays(const QByteArray& first, const QByteArray& second, bool ignoreWhiteSpace);
// Destination: 0 at index 0, then the source's bytes (white space left out
// when ignoreWhiteSpace).
void CopyByteArray(const QByteArray& source, QByteArray& destination, bool ignoreWhiteSpace);
// Replaces a file's content in one step: a write that fails leaves an
// existing file as it was. Every byte is flushed and synced before the new
// file takes the old one's place, so a full disk fails the write whatever
// its size. The folder must exist. False when the file could not be
// written; the caller reports it with the path, and with the system's
// reason when it asks for it. Every file written whole goes through here.
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// A file as the system knows it: which file it is (device and inode), its
// size, and when its content and its status last changed, to the precision
// the file system keeps (nanoseconds on most). Another file renamed over
// the path, a write that keeps the size and puts the old time back, and a
// change of mode each give a different stamp. Nothing at the path gives the
// stamp of a missing file (blnExists false); two of those are equal.
struct udtFileStamp {
    bool blnExists = false;
    uint64_t lngDevice = 0;
    uint64_t lngInode = 0;
    int64_t lngSize = -1;
    int64_t lngModifiedSeconds = 0;
    int64_t lngModifiedNanoseconds = 0;
    int64_t lngStatusChangedSeconds = 0;
    int64_t lngStatusChangedNanoseconds = 0;
    bool operator==(const udtFileStamp&) const = default;
};
// The stamp of the file at the path (a symbolic link is followed).
udtFileStamp FileStampOf(const QString& path);

// Temporary files the program hands to others (texts for the text editor, a
// naming convention's review copy) stay while the program runs and are
// removed when it ends: RemoveTemporaryFiles at the end of main, and at the
// latest when the process's static objects go.
void KeepTemporaryFileUntilExit(const QString& path);
// Removes every file kept so far (those already gone are passed over).
void RemoveTemporaryFiles();

// ---- User-interface helpers ----------------------------------------------
// The form and control helpers that work on widgets are in the platform
// layer (modUtilitiesForms.h).

// Sets the application-wide pointer; returns the one before.
int32_t SetScreenMousePointer(int32_t pointer);
// Lets pending user-interface events run when counter is a multiple of step.
void CatchUp(int32_t counter, int32_t step);
// The same through LetPendingEventsRun, for loops whose every item is quick.
void CatchUpAtMostEvery(int32_t counter, int32_t step);
// Lets pending user-interface events run from inside a long operation that
// yields after every step or every few items: at most once per
// PendingEventsInterval milliseconds, so a quick operation does not run the
// event loop dozens of times while a long one keeps the window responsive.
// The first call after a quiet interval always runs them. One frame of a
// 60 Hz screen: a progress text painted more often is never seen.
constexpr int64_t PendingEventsInterval = 16;
void LetPendingEventsRun();
// Whether events are due at time now (milliseconds of a steady clock) when
// they last ran at lastRun (below 0: never); when due, lastRun becomes now.
bool PendingEventsDue(int64_t now, int64_t& lastRun);
// Opens the help book (contents, index, search or the topic of a context
// number) in the installed help window. Without a book the status bar says so.
void DisplayHelp(int32_t contextNumber, int32_t helpCommand);
// Opens the help topic of a dialog, named as the dialog names itself.
void DisplayFormHelp(const QString& formName);

// HTML help commands accepted by DisplayHelp.
enum HelpCommand : int32_t {
    HelpDisplayTopic = 0,
    HelpDisplayContents = 1,
    HelpDisplayIndex = 2,
    HelpDisplaySearch = 3,
};

// Context numbers of the help book that the program asks for by number.
constexpr int32_t HelpContextQuickTips = 3;
constexpr int32_t HelpContextTutorial = 8;
constexpr int32_t HelpContextQuickColumnEntry = 12;

// ---- List and sorting helpers ---------------------------------------------

// A new, empty list (upper bound 0).
inline std::vector<int32_t> NewLongArray() { return std::vector<int32_t>(1, 0); }
inline QStringList NewStringArray() { return QStringList(QString()); }
// The number of values (the upper bound); -1 for a list that was never sized.
inline int32_t UBound(const std::vector<int32_t>& list) { return static_cast<int32_t>(list.size()) - 1; }
inline int32_t UBound(const QStringList& list) { return static_cast<int32_t>(list.size()) - 1; }

// True when the value is in the list; position gets its first position or 0.
bool IsLongInArray(int32_t value, const std::vector<int32_t>& list, int32_t& position);
void AddLongToEndOfArray(int32_t value, std::vector<int32_t>& list);
void AddStringToEndOfArray(const QString& text, QStringList& list);
// Inserts the value at its place in an ascending list; an equal value is
// inserted before its equal only when duplicates are allowed.
void InsertLongIntoArrayAscending(int32_t value, std::vector<int32_t>& list, bool allowDuplicates);
// Removes every occurrence of the value; true when done.
bool DeleteLongFromArray(int32_t value, std::vector<int32_t>& list);
void CopyLongArray(const std::vector<int32_t>& source, std::vector<int32_t>& destination);
// Resizes the destination only when the upper bounds differ.
void CopyStringArray(const QStringList& source, QStringList& destination);
void ConcatenateArrayOfLongs(const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                             std::vector<int32_t>& destination);
void ConcatenateArrayOfStrings(const QStringList& first, const QStringList& second,
                               QStringList& destination);
// Trims every text (SuperTrim) and moves the non-empty ones to the front,
// keeping their order and the list's size.
void CompactStringArray(QStringList& list);
// Sorts the elements from low to high ascending in place.
void QuickSort(std::vector<int32_t>& list, int32_t low, int32_t high);
void QuickSort(QStringList& list, int32_t low, int32_t high);
