#pragma once
// Helpers shared by the CView*.cpp files.

#include <QString>

#include <cstdint>

namespace viewdetail {

const QString ViewKind = QStringLiteral("View");

// True for a text of two runs of ASCII letters, digits and underscores
// joined by one dot and nothing else; dot receives the dot's position.
inline bool IsPlainQualifiedName(const QString& text, qsizetype& dot)
{
    dot = -1;
    const QChar* characters = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = characters[i].unicode();
        if (c == u'.') {
            if (dot >= 0)
                return false;
            dot = i;
        } else if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                     || c == u'_')) {
            return false;
        }
    }
    return dot > 0 && dot < text.size() - 1;
}

// The hash under which a view files its column names while it reads its
// column list (CView::m_loadingColumnNames): a hash of the name's
// SameTextKey, where an ASCII letter counts in lower case and the key ends
// with the name's length in two 16-bit halves.
constexpr uint32_t ColumnNameHashStart = 2166136261u;

inline uint32_t MixColumnNameHash(uint32_t hash, uint32_t c)
{
    return (hash ^ c) * 16777619u;
}

// The hash of a name's characters mixed so far (all ASCII), ended with the
// name's length.
inline uint32_t EndColumnNameHash(uint32_t hash, qsizetype size)
{
    hash = MixColumnNameHash(hash, uint32_t(size) & 0xFFFFu);
    return MixColumnNameHash(hash, uint32_t(size) >> 16);
}

} // namespace viewdetail
