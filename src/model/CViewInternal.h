#pragma once
// Helpers shared by the CView*.cpp files.

#include <QString>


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

} // namespace viewdetail
