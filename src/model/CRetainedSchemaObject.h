#pragma once
// An object of a kind the document holds but does not yet edit: check
// constraints, rules, user-defined types and comments. It takes an ID from
// the document's counter, keeps its item element exactly as it was read,
// together with the comment naming it in front of the element, and writes
// both back unchanged (every line end inside as CR LF). It takes no part in
// the name index or the changed flag of the document.
//
// The element is held read-only and shared between an object and its copies,
// so snapshot copies and restores cost no element copy.

#include <QString>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>

class CDatabaseSchema;

class CRetainedSchemaObject {
public:
    CRetainedSchemaObject(const CRetainedSchemaObject&) = delete;
    CRetainedSchemaObject& operator=(const CRetainedSchemaObject&) = delete;
    virtual ~CRetainedSchemaObject() = default;

    // Binds the object to its document with the ID it takes.
    void SetDatabaseSchema(CDatabaseSchema* document, int32_t objectID);
    CDatabaseSchema* dbsDatabaseSchema() const { return m_dbsDatabaseSchema; }
    int32_t lngObjectID() const { return m_lngObjectID; }
    // The name its comment gives (blanks around it removed); empty without one.
    QString strObjectName() const;
    // The element's name ("Rule", "Comment" and so on).
    QString strElementName() const { return m_strElementName; }
    bool HasElement() const { return bool(m_element); }

    bool blnDirty() const { return m_blnDirty; }
    void setBlnDirty(bool value) { m_blnDirty = value; }

    // Drops the element, the name comment, the ID and the document.
    void Clear();

    // Keeps a copy of the element and of the comment that stands in front of
    // it (only white space between them). False, with a log entry, for a
    // missing element or one of another name.
    bool LoadFromXMLNode(const pugi::xml_node& element);
    // Under the parent, with the item indented one tab deeper than the
    // container's indentation: a line of that indentation, the name comment
    // on its own line (when one was read), then the element as read on its
    // own line. Clears the changed flag. An object with no element writes
    // nothing and answers True.
    bool SaveToXMLNode(pugi::xml_node parent, const QString& indentation);

protected:
    // elementName: the item element; className: the heading of log entries.
    CRetainedSchemaObject(const QString& elementName, const QString& className);
    // The class copy: ID, element, name comment and changed flag, bound to
    // the document.
    void CopyRetainedObject(const CRetainedSchemaObject& source, CDatabaseSchema* document);

private:
    QString m_strElementName;
    QString m_strClassName;
    CDatabaseSchema* m_dbsDatabaseSchema = nullptr;
    int32_t m_lngObjectID = 0;
    bool m_blnDirty = false;
    // One document holding the name comment (when read) and the element.
    std::shared_ptr<const pugi::xml_document> m_element;
};
