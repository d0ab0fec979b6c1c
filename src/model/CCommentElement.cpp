// The "Comment" element of the document file and of clipboard texts: the
// title, the position and display flag (a "Display" child) and the text.

#include "CComment.h"

#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QScopeGuard>

using textconstants::CRLF;
using textconstants::TAB;

// ---- Writing ----------------------------------------------------------------------------------

bool CComment::SaveComment(pugi::xml_node parent, const QString& indentation)
{
    try {
        const QString i1 = indentation + TAB;
        // This name goes only into the XML comment above the element. An untitled comment with ID
        // 7 gets "Comment7"; a title is cleaned for it, while strCommentTitle below is written
        // uncleaned.
        const QString name = m_properties.strCommentTitle.isEmpty()
                                 ? QStringLiteral("Comment") + QString::number(m_lngCommentID)
                                 : CleanString(m_properties.strCommentTitle, objectnames::NamePattern());
        // Line breaks and indents are text nodes of their own, so the order of these calls is the
        // layout of the file.
        AppendText(parent, i1 + CRLF);
        AppendCommentNode(parent, name, i1);
        pugi::xml_node element = AppendNode(parent, QStringLiteral("Comment"), QString(), i1, true);
        SaveCommentTitle(element, i1);
        SaveDisplayProperties(element, i1);
        SaveCommentText(element, i1);
        // The last text inside the element: a line break and the indent i1, which put the end tag
        // on its own line, level with the start tag.
        AppendText(element, CRLF);
        AppendText(element, i1);
        m_blnDirty = false;
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::SaveComment"));
        return false;
    }
}

void CComment::SaveCommentTitle(pugi::xml_node element, const QString& indentation)
{
    try {
        // Written for an empty title too, so the element has this child either way.
        AppendText(element, CRLF);
        AppendNode(element, QStringLiteral("strCommentTitle"), m_properties.strCommentTitle, indentation + TAB, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::SaveCommentTitle"));
    }
}

void CComment::SaveDisplayProperties(pugi::xml_node element, const QString& indentation)
{
    try {
        const QString i2 = indentation + TAB;
        AppendText(element, i2 + CRLF);
        pugi::xml_node display = AppendNode(element, QStringLiteral("Display"), QString(), i2, false);
        // Width and height are not written; loading ends with a render that measures them.
        SetAttribute(display, QStringLiteral("lngTop"), QString::number(m_properties.lngTop));
        SetAttribute(display, QStringLiteral("lngLeft"), QString::number(m_properties.lngLeft));
        // Only a hidden comment gets the attribute. Without it, LoadDisplayProperties falls back
        // to the text for true, so the two defaults must stay alike.
        if (!m_properties.blnDisplay)
            SetAttribute(display, QStringLiteral("blnDisplay"), FlagText(false));
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::SaveDisplayProperties"));
    }
}

void CComment::SaveCommentText(pugi::xml_node element, const QString& indentation)
{
    try {
        AppendText(element, CRLF);
        AppendNode(element, QStringLiteral("strCommentText"), m_properties.strCommentText, indentation + TAB, false);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::SaveCommentText"));
    }
}

// ---- Reading ----------------------------------------------------------------------------------

namespace {

// The attributes of a comment's Display element, found in one walk.
constexpr std::string_view CommentDisplayAttributeNames[] = {"blnDisplay", "lngTop", "lngLeft"};

} // namespace

bool CComment::LoadCommentFromXMLNode(pugi::xml_node element)
{
    m_blnBeingEdited = true;
    // Makes setBlnDirty do nothing while the element is read.
    m_blnLoading = true;
    // Covers the failure path, where the resets after the loop are not reached.
    const auto restore = qScopeGuard([this] {
        m_blnBeingEdited = false;
        m_blnLoading = false;
    });
    try {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (IsSkippedNode(child))
                continue;
            // Compared in upper case, so the case of the tag names does not matter. The order of
            // the children is free, and a repeated child overwrites the earlier one.
            const QString name = NodeNameUpper(child);
            // The setters apply their length limits here as well; the text is cut after its line
            // feeds are repaired, so the 1024 characters count the repaired text. If the text
            // precedes the title, the comment is named after its text first and renamed when the
            // title arrives.
            if (name == QLatin1String("STRCOMMENTTITLE"))
                setStrCommentTitle(NodeText(child));
            else if (name == QLatin1String("STRCOMMENTTEXT"))
                setClsColumn(RepairSingleLineFeedCharacters(NodeText(child)));
            else if (name == QLatin1String("DISPLAY"))
                LoadDisplayProperties(child);
            else
                ReportUnknownNode(QStringLiteral("CComment::LoadCommentFromXMLNode"), QString::number(m_lngCommentID),
                                  child);
        }
    } catch (...) {
        // Values read before the failure stay in the comment.
        ReportFailureLine(QStringLiteral("CComment::LoadCommentFromXMLNode(") + QString::number(m_lngCommentID)
                          + QStringLiteral(").  "));
        return false;
    }
    // Both flags are reset by hand although the guard does it too, because the render below has to
    // run with editing and loading already over.
    m_blnBeingEdited = false;
    m_blnDirty = false;
    m_blnLoading = false;
    // Width and height are known at once.
    RenderComment();
    return true;
}

void CComment::LoadDisplayProperties(const pugi::xml_node& element)
{
    try {
        // Each value is stored as read: those before a refused one keep
        // their new values, those after it their old ones.
        const char* values[3] = {};
        // The values come back in the order of CommentDisplayAttributeNames: 0 is the flag, 1 the
        // top, 2 the left. A change to that list must change the indexes below and the count 3.
        AttributeValues(element, CommentDisplayAttributeNames, values, 3);
        bool display = m_properties.blnDisplay;
        bool flagRead = false;
        // A thrown error is treated like a refused flag: it is reported and the position is not
        // read, so top and left keep their old values.
        try {
            flagRead = TryReadElementFlag(AttributeText(values[0], FlagText(true), true), display);
        } catch (...) {
            flagRead = false;
        }
        if (!flagRead) {
            ReportRefusedFlag(QStringLiteral("CComment::LoadDisplayProperties().  "));
            return;
        }
        // The fields are set directly, not through setLngTop and setLngLeft, so a position from
        // the file is not held to the canvas.
        m_properties.blnDisplay = display;
        // Signed and strict: a minus sign is kept, anything else refused.
        m_properties.lngTop = ReadInt32AttributeValue(values[1]);
        // With lngTop="40" and lngLeft="x" the top becomes 40 and the left stays as it was. The
        // failure is caught in this method, so the load goes on with the next child.
        m_properties.lngLeft = ReadInt32AttributeValue(values[2]);
    } catch (...) {
        ReportFailure(QStringLiteral("CComment::LoadDisplayProperties"));
    }
}
