#pragma once
// A user-defined type of the document, held as its item element until its class is
// built out (see CRetainedSchemaObject).

#include "CRetainedSchemaObject.h"

class CType : public CRetainedSchemaObject {
public:
    CType() : CRetainedSchemaObject(QStringLiteral("Type"), QStringLiteral("CType")) {}

    int32_t lngTypeID() const { return lngObjectID(); }
    QString strTypeName() const { return strObjectName(); }
    void CopyType(const CType& source, CDatabaseSchema* document) { CopyRetainedObject(source, document); }
    bool LoadTypeFromXMLNode(const pugi::xml_node& element) { return LoadFromXMLNode(element); }
    // A pasted type: its element as read (the bound rule stays a name).
    bool LoadPastedTypeFromXMLNode(const pugi::xml_node& element) { return LoadFromXMLNode(element); }
    bool SaveType(pugi::xml_node parent, const QString& indentation) { return SaveToXMLNode(parent, indentation); }
};
