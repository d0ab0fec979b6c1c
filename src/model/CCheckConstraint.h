#pragma once
// A check constraint of the document, held as its item element until its class is
// built out (see CRetainedSchemaObject).

#include "CRetainedSchemaObject.h"

class CCheckConstraint : public CRetainedSchemaObject {
public:
    CCheckConstraint() : CRetainedSchemaObject(QStringLiteral("CheckConstraint"), QStringLiteral("CCheckConstraint")) {}

    int32_t lngCheckConstraintID() const { return lngObjectID(); }
    QString strCheckConstraintName() const { return strObjectName(); }
    void CopyCheckConstraint(const CCheckConstraint& source, CDatabaseSchema* document) { CopyRetainedObject(source, document); }
    bool LoadCheckConstraintFromXMLNode(const pugi::xml_node& element) { return LoadFromXMLNode(element); }
    bool SaveCheckConstraint(pugi::xml_node parent, const QString& indentation) { return SaveToXMLNode(parent, indentation); }
};
