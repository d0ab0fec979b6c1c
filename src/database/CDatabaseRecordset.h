#pragma once
// A static, read-only result: every row of a query fetched at once, so the
// row count is exact. Rows are read front to back with EOF and MoveNext;
// fields by position (0-based), or by name or alias ignoring letter case.
// A NULL value reads as a null QVariant. Close empties it.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>

class CDatabaseRecordset {
public:
    CDatabaseRecordset() = default;
    CDatabaseRecordset(QStringList fieldNames, QVector<QVector<QVariant>> rows);

    int32_t RecordCount() const { return static_cast<int32_t>(m_rows.size()); }
    bool IsEOF() const { return m_position >= m_rows.size(); }
    void MoveFirst() { m_position = 0; }
    void MoveNext()
    {
        if (m_position < m_rows.size())
            ++m_position;
    }
    void MoveLast() { m_position = m_rows.isEmpty() ? 0 : m_rows.size() - 1; }
    void Close();

    int32_t FieldCount() const { return static_cast<int32_t>(m_fieldNames.size()); }
    const QStringList& FieldNames() const { return m_fieldNames; }
    // The current row's value; null at EOF or for a field that is not there.
    QVariant Field(int32_t position) const;
    QVariant Field(const QString& name) const;
    // The value as text (empty for NULL) and as a 32-bit integer (0 for NULL
    // or a value that is no number).
    QString Text(const QString& name) const { return Field(name).toString(); }
    int32_t Long(const QString& name) const;
    int32_t Long(int32_t position) const;
    bool IsNull(const QString& name) const { return Field(name).isNull(); }

private:
    QStringList m_fieldNames;
    QVector<QVector<QVariant>> m_rows;
    qsizetype m_position = 0;
};
