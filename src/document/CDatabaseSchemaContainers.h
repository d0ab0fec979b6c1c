#pragma once
// The shape every object container of the document file shares, for the
// document's own files: reading a container's children and writing a
// container with its banner. Each kind's LoadAll.../SaveAll... gives the
// names, its item reader or writer and its status text.

#include "IUserInterface.h"
#include "modElementValues.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"
#include "modXMLUtilities.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <iterator>
#include <pugixml.hpp>

// Reads a container's children in order. A container without child nodes
// shows nothing. Otherwise the status shows startStatus, then the status
// text with each child's percentage (of all its child nodes); every element named itemName (exact
// case) goes to readItem(element), which answers False to stop the read (the
// rest of the container is not looked at); any other node but white space
// and comments is logged under heading ("CDatabaseSchema::LoadAllX( ).") and
// skipped; afterItems() runs (for what a kind does once its items are read)
// and the status ends with " 100%".
struct NoContainerStep {
    void operator()() const {}
};

template <typename ReadItem, typename AfterItems = NoContainerStep>
void ReadObjectContainer(const pugi::xml_node& container, const QString& statusText, const QString& startStatus,
                         const QString& itemName, const QString& heading, ReadItem&& readItem,
                         AfterItems&& afterItems = AfterItems())
{
    const auto total = static_cast<int32_t>(std::distance(container.begin(), container.end()));
    if (total == 0)
        return;
    SetStatus(startStatus);
    PercentageStatus status(statusText, total);
    int32_t k = 0;
    for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
        status.Show(++k);
        if (child.type() == pugi::node_element && IsNodeNameExactly(child, itemName)) {
            if (!readItem(child))
                break;
        } else if (!IsSkippedNode(child)) {
            ReportUnknownNode(heading, child);
        }
    }
    afterItems();
    SetStatus(statusText + QStringLiteral(" 100%"));
}

// Writes a container: its banner (title) and the container element under
// the parent, one item per object through writeItem(object, container,
// indentation) in collection order with the status text's percentage (and
// pending events every 25 objects when catchUp), then finishItems() (False
// when it failed), then the closing lines. The container is written even
// when empty. False when an item failed.
struct NoContainerWriteStep {
    bool operator()() const { return true; }
};

template <typename List, typename WriteItem, typename FinishItems = NoContainerWriteStep>
bool WriteObjectContainer(pugi::xml_node parent, QString indentation, const QString& title,
                          const QString& containerName, const QString& statusText, const List& objects,
                          WriteItem&& writeItem, bool catchUp = true, FinishItems&& finishItems = FinishItems())
{
    SetStatus(statusText + QStringLiteral(" 0%"));
    CreateSectionHeader(parent, title, indentation);
    pugi::xml_node container = AppendNode(parent, containerName, QString(), indentation, true);
    if (!container)
        return false;
    const int32_t count = objects.Count();
    int32_t i = 0;
    bool written = true;
    for (auto* object : objects) {
        SetStatusWithPercentage(statusText, ++i, count);
        written = writeItem(*object, container, indentation) && written;
        if (catchUp)
            CatchUp(i, 25);
    }
    written = finishItems() && written;
    AppendText(container, indentation + textconstants::CRLF);
    AppendText(container, indentation);
    SetStatus(statusText + QStringLiteral(" 100%"));
    return written;
}

// The capacity test of a kind: True while count is below limit (message
// emptied); otherwise False with "A Database Schema can contain a maximum of
// <limit> <plural>.", the limit with English digit grouping whatever the
// locale ("300", "1,200").
inline bool CanAddAnotherObject(int32_t count, int32_t limit, const QString& plural, QString& message)
{
    message.clear();
    if (count < limit)
        return true;
    message = QStringLiteral("A Database Schema can contain a maximum of ")
              + QLocale(QLocale::English, QLocale::UnitedStates).toString(limit) + QStringLiteral(" ") + plural
              + QStringLiteral(".");
    return false;
}

// The refusal of an item reader at its kind's capacity: heading, the
// capacity message and "The rest of the <plural> will not be loaded.",
// logged with the show flag.
inline void ReportContainerLimit(const QString& heading, const QString& message, const QString& plural)
{
    WriteLog(heading + textconstants::CRLF + message + textconstants::CRLF + textconstants::CRLF + QStringLiteral("The rest of the ") + plural
                 + QStringLiteral(" will not be loaded."),
             true);
}
