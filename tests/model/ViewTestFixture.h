#pragma once
// Shared fixture of the view tests: the key fixture's real document (the
// tables Customers and Orders with their columns) and helpers that add views,
// from-objects and columns the way the editors do.

#include "CView.h"
#include "KeyTestFixture.h"

#include <vector>

class ViewTest : public KeyTest {
protected:
    // A view of the document; with a root name it is custom-named (its own
    // prefix and suffix empty), without one it is named after its first source.
    // A view over Orders as "o" with Code, OrderID and the computed Calc;
    // null when a step failed.
    CView* AddOrdersView(const QString& customRootName)
    {
        CView* view = AddView(customRootName);
        const bool built = AddSource(view, orders, QStringLiteral("o"))
                           && Pick(view, QStringLiteral("o"), QStringLiteral("Code"))
                           && Pick(view, QStringLiteral("o"), QStringLiteral("OrderID"))
                           && Compute(view, QStringLiteral("o.CustomerID + o.Code"), QStringLiteral("Calc"));
        return built ? view : nullptr;
    }

    CView* AddView(const QString& customRootName = QString(), CDatabaseSchema* document = nullptr)
    {
        CDatabaseSchema* target = document ? document : dbs.get();
        auto view = std::make_unique<CView>();
        CView* added = view.get();
        added->SetDatabaseSchema(target, target->lngNewSchemaObjectIndex(), true);
        target->Append(std::move(view));
        udtViewProperties record = added->udtViewProperties();
        record.blnUseCustomName = !customRootName.isEmpty();
        added->setUdtViewProperties(record);
        if (!customRootName.isEmpty()) {
            record = added->udtViewProperties();
            record.strRootName = customRootName;
            record.udtCustomNamingItem.strPrefix.clear();
            record.udtCustomNamingItem.strSuffix.clear();
            added->setUdtViewProperties(record);
        }
        target->AddToNameLookup(added->lngViewID(), added->strViewName(), QString());
        return added;
    }

    static bool AddSource(CView* view, const CTable* table, const QString& alias = QString(),
                          const QString& parentAlias = QString())
    {
        return view->AddFromObjectSilently(table->lngTableID(), 11, alias, parentAlias);
    }
    static bool AddSource(CView* view, const CView* source, const QString& alias = QString())
    {
        return view->AddFromObjectSilently(source->lngViewID(), 15, alias, QString());
    }

    // A picked column alias.column.
    static bool Pick(CView* view, const QString& alias, const QString& column)
    {
        udtViewColumnProperties record;
        record.strComputedValue = alias + QLatin1Char('.') + column;
        return view->AddColumnSilently(record, {udtSubColumn{alias, column}});
    }
    // A computed column over the references of its text.
    static bool Compute(CView* view, const QString& text, const QString& customName = QString())
    {
        udtViewColumnProperties record;
        record.strComputedValue = text;
        record.blnComputedColumn = true;
        record.blnUseCustomName = !customName.isEmpty();
        record.strColumnName = customName;
        std::vector<udtSubColumn> references;
        QStringList unrecognised;
        view->ParseComputedColumnTextForSubColumns(text, references, unrecognised, true, false);
        return view->AddColumnSilently(record, references);
    }

    static QStringList ViewColumnNames(const CView* view)
    {
        QStringList names;
        for (int32_t i = 1; i <= view->lngColumnCount(); ++i)
            names.append(view->clsColumn(i)->strColumnName());
        return names;
    }
    static QStringList Aliases(const CView* view)
    {
        QStringList aliases;
        for (int32_t i = 1; i <= view->lngFromObjectCount(); ++i)
            aliases.append(view->udtFromObject(i).strAlias);
        return aliases;
    }
    // A column's name, select text, custom-name and computed flags and
    // references, as one line.
    static QString ColumnLine(const CViewColumn* column)
    {
        const udtViewColumnProperties record = column->udtColumnProperties();
        return record.strColumnName + QLatin1Char('|') + record.strComputedValue + QLatin1Char('|')
               + QString::number(record.blnUseCustomName) + QString::number(record.blnComputedColumn)
               + QLatin1Char('|') + References(column);
    }
    static QString References(const CViewColumn* column)
    {
        QStringList references;
        for (int32_t i = 1; i <= column->lngSubColumnCount(); ++i)
            references.append(column->udtSubColumn(i).strAlias + QLatin1Char('.')
                              + column->udtSubColumn(i).strSourceColumnName);
        return references.join(QLatin1Char(','));
    }
};
