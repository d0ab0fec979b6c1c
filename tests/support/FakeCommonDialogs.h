#pragma once
// The common dialogs with answers the tests script. The Save As dialog
// records every request and answers the queued paths first to last; an
// empty answer, or none left, is Cancel.

#include "ICommonDialogs.h"

#include <deque>
#include <memory>
#include <vector>

namespace testsupport {

struct SaveAsCall {
    QString title;
    QString folder;
    QString fileName;
    QString extension;
    QString description;
    bool force = false;
};

class FakeCommonDialogs : public ICommonDialogs {
public:
    std::unique_ptr<ISaveAsDialog> NewSaveAs() override { return std::make_unique<SaveAsDialog>(*this); }

    std::deque<QString> answers;
    std::vector<SaveAsCall> calls;

private:
    class SaveAsDialog : public ISaveAsDialog {
    public:
        explicit SaveAsDialog(FakeCommonDialogs& owner) : m_owner(owner) {}
        void SetFormValues(const QString& title, const QString& initialFolder, const QString& fileName,
                           const QString& defaultExtension, const QString& description, bool forceExtension) override
        {
            m_owner.calls.push_back({title, initialFolder, fileName, defaultExtension, description, forceExtension});
        }
        void ShowModal() override
        {
            if (m_owner.answers.empty())
                return;
            m_path = m_owner.answers.front();
            m_owner.answers.pop_front();
        }
        bool blnDirty() const override { return false; }
        int32_t GetResult() const override { return m_path.isEmpty() ? 2 : 1; }
        void GetFormValues(QString& path) const override { path = m_path; }

    private:
        FakeCommonDialogs& m_owner;
        QString m_path;
    };
};

} // namespace testsupport
