#pragma once
// A rule of the document, held as its item element until its class is
// built out (see CRetainedSchemaObject).

#include "CRetainedSchemaObject.h"

class CRule : public CRetainedSchemaObject {
public:
    CRule() : CRetainedSchemaObject(QStringLiteral("Rule"), QStringLiteral("CRule")) {}

    int32_t lngRuleID() const { return lngObjectID(); }
    QString strRuleName() const { return strObjectName(); }
    void CopyRule(const CRule& source, CDatabaseSchema* document) { CopyRetainedObject(source, document); }
    bool LoadRuleFromXMLNode(const pugi::xml_node& element) { return LoadFromXMLNode(element); }
    bool SaveRule(pugi::xml_node parent, const QString& indentation) { return SaveToXMLNode(parent, indentation); }
};
