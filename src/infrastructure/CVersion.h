#pragma once
// A three-part version value: major, minor and revision texts, written
// "major.minor.revision". A new value is 1.0.0.

#include <QString>

class CVersion {
public:
    CVersion();

    void Clear();

    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }

    QString strMajor() const { return m_strMajor; }
    void setStrMajor(const QString& value);
    QString strMinor() const { return m_strMinor; }
    void setStrMinor(const QString& value);
    QString strRevision() const { return m_strRevision; }
    void setStrRevision(const QString& value);

    bool ValidMajorOrMinor(const QString& text) const;
    bool ValidRevision(const QString& text) const;
    bool ValidVersion(const QString& text) const;
    void LoadFromString(const QString& text, bool show);
    QString GetVersionString() const;
    void CopyVersion(const CVersion& other);

private:
    // Stores the trimmed text into the part and sets blnDirty when it passes
    // the part's test; otherwise changes nothing.
    void LetPart(QString& part, const QString& value, bool revision, const char* property);

    QString m_strMajor;
    QString m_strMinor;
    QString m_strRevision;
    bool m_blnDirty = false;
};
