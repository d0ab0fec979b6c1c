#pragma once
// A comment of the document, held as its item element until its class is
// built out (see CRetainedSchemaObject).

#include "CRetainedSchemaObject.h"

class CComment : public CRetainedSchemaObject {
public:
    CComment() : CRetainedSchemaObject(QStringLiteral("Comment"), QStringLiteral("CComment")) {}

    int32_t lngCommentID() const { return lngObjectID(); }
    QString strCommentName() const { return strObjectName(); }
    void CopyComment(const CComment& source, CDatabaseSchema* document) { CopyRetainedObject(source, document); }
    bool LoadCommentFromXMLNode(const pugi::xml_node& element) { return LoadFromXMLNode(element); }
    bool SaveComment(pugi::xml_node parent, const QString& indentation) { return SaveToXMLNode(parent, indentation); }
};
