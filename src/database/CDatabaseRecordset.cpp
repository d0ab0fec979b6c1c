// The static read-only result of a catalog query.
#include "CDatabaseRecordset.h"

// Keeps the fetched rows in memory and answers look-ups on the row at m_position. A look-up by
// name takes the first column that matches and goes on through the positional look-up, whose range
// check turns EOF, an unknown field or a short row into a null value. The Long methods convert
// whatever that look-up returns.
CDatabaseRecordset::CDatabaseRecordset(QStringList fieldNames, QVector<QVector<QVariant>> rows)
    : m_fieldNames(std::move(fieldNames)), m_rows(std::move(rows))
{
}

void CDatabaseRecordset::Close()
{
    m_fieldNames.clear();
    m_rows.clear();
    m_position = 0;
}

QVariant CDatabaseRecordset::Field(int32_t position) const
{
    if (m_position >= m_rows.size() || position < 0 || position >= m_rows.at(m_position).size())
        return QVariant();
    return m_rows.at(m_position).at(position);
}

QVariant CDatabaseRecordset::Field(const QString& name) const
{
    for (qsizetype i = 0; i < m_fieldNames.size(); ++i) {
        if (m_fieldNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return Field(static_cast<int32_t>(i));
    }
    return QVariant();
}

namespace {
int32_t RecordsetLongValue(const QVariant& value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const qlonglong number = value.toString().trimmed().toLongLong(&ok);
    // Text that is no whole number is tried as a real and cut toward zero: "12.7" gives 12, "abc"
    // gives 0.
    if (!ok) {
        const double real = value.toString().trimmed().toDouble(&ok);
        return ok ? static_cast<int32_t>(real) : 0;
    }
    return static_cast<int32_t>(number);
}
} // namespace

int32_t CDatabaseRecordset::Long(const QString& name) const
{
    return RecordsetLongValue(Field(name));
}

int32_t CDatabaseRecordset::Long(int32_t position) const
{
    return RecordsetLongValue(Field(position));
}
