#pragma once
// A syntax check whose answer the tests script: records each text and the
// document it was asked for, and answers as set (false unless set).

#include "IDatabaseSyntaxCheck.h"

#include <QStringList>
#include <vector>

namespace testsupport {

class FakeDatabaseSyntaxCheck : public IDatabaseSyntaxCheck {
public:
    bool ValidateSyntaxWithDatabase(const QString& sql, CDatabaseSchema& document) override
    {
        texts.append(sql);
        documents.push_back(&document);
        return answer;
    }

    bool answer = false;
    QStringList texts;
    std::vector<CDatabaseSchema*> documents;
};

} // namespace testsupport
