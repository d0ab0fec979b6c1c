#pragma once
// A small reader and writer of INI files with the semantics of the
// platform's private profile functions: section and key names match without
// regard to case, a null key removes a whole section and a null value
// removes a key. Lines the writer does not touch (comments, blank lines,
// other sections) keep their bytes and order. The file is text in UTF-8;
// lines end as the file's existing lines end (LF for a new file). A write
// replaces the file in one step, so a crash never leaves it half-written.

#include <QString>
#include <cstdint>
#include <optional>

// Reads from the file into the caller's buffer of `size` characters
// (`returnedString` is grown to `size` when shorter; characters past what is
// written stay as they were).
// - With a section and a key: the key's value (surrounding blanks and one
//   pair of matching quotes removed), or the default (null counts as empty)
//   when the key is missing. At most size - 1 characters are copied and
//   followed by a NUL; the result is the number of characters copied.
// - With a section and no key: the section's key names, each followed by a
//   NUL, and a final NUL; the result is the count without the final NUL. A
//   list that does not fit is cut, ends with two NULs and gives size - 2.
// - With no section: the names of all sections, in the same form.
// The text without the blanks and tabs around it, as a line's name and
// value are read.
QString TrimBlanksAndTabs(const QString& text);

int32_t GetPrivateProfileString(const std::optional<QString>& appName,
                                const std::optional<QString>& keyName,
                                const std::optional<QString>& defaultValue,
                                QString& returnedString, int32_t size,
                                const QString& fileName);

// Writes a value into the file, creating the file, the section and the key
// as needed. A null key removes the section (its header and every line up to
// the next section); a null value removes the key; removing what is not
// there succeeds. Gives false when the file could not be written, when an
// existing file could not be read (it is then left alone), or when a name or
// value would break the file's structure or could not be read back (a line
// break, a NUL or another control character but a tab in any of them, "="
// in a key, "]" in a section, a key or section that is empty or blank). A
// value with blanks or tabs around it, or inside a pair of matching quotes,
// is written inside one more pair of quotes, so that it reads back as itself.
bool WritePrivateProfileString(const QString& appName,
                               const std::optional<QString>& keyName,
                               const std::optional<QString>& value,
                               const QString& fileName);

// Gathers the writes to one INI file into one: while a batch is open, the
// profile functions read and write that file's text in memory, and Commit
// (or the batch's end) replaces the file once, in one step, when anything
// changed. A batch over a file that exists but cannot be read gathers
// nothing (every write then fails as it would without one). Only one batch
// is open at a time; a second one over any file gathers nothing.
class CProfileWriteBatch {
public:
    explicit CProfileWriteBatch(const QString& fileName);
    ~CProfileWriteBatch();
    CProfileWriteBatch(const CProfileWriteBatch&) = delete;
    CProfileWriteBatch& operator=(const CProfileWriteBatch&) = delete;

    // Writes the gathered changes; false when the file could not be
    // written. The batch gathers nothing after it.
    bool Commit();

private:
    bool m_open = false;
};

// How many times an INI file has been written since the program started.
int32_t ProfileFileWrites();
// The system's reason why the last WritePrivateProfileString or Commit could
// not write its file (a full disk); empty when it wrote it or refused the
// value before writing.
QString ProfileWriteFailureReason();
