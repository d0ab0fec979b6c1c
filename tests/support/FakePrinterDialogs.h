#pragma once
// Scripted printer dialogs: each Show takes the next answer (a choice to
// accept, or Cancel when the script is empty or the answer is empty) and
// records the values it was seeded with.

#include "CPrinterDialog.h"
#include "IPrinterDialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace testsupport {

class FakePrinterDialogs : public IPrinterDialogs {
public:
    struct Shown {
        bool setupDialog = false;
        CPrinterDialog seed;
    };

    std::unique_ptr<IPrinterDialogForm> NewPrintDialog() override { return std::make_unique<Form>(*this, false); }
    std::unique_ptr<IPrinterDialogForm> NewPageSetupDialog() override { return std::make_unique<Form>(*this, true); }

    // The next dialog accepts with the seed changed by the edit.
    template <typename Edit>
    void Accept(Edit edit)
    {
        answers.push_back([edit](CPrinterDialog& values) {
            edit(values);
            return true;
        });
    }
    void Accept() { Accept([](CPrinterDialog&) {}); }
    void Cancel() { answers.push_back([](CPrinterDialog&) { return false; }); }

    std::deque<std::function<bool(CPrinterDialog&)>> answers;
    std::vector<Shown> shown;

private:
    class Form : public IPrinterDialogForm {
    public:
        Form(FakePrinterDialogs& owner, bool setup) : m_owner(owner), m_setup(setup) {}
        bool Show(CPrinter& /*printer*/, CPrinterDialog& values, QWidget* /*owner*/) override
        {
            m_owner.shown.push_back({m_setup, values});
            if (m_owner.answers.empty())
                return false;
            auto answer = std::move(m_owner.answers.front());
            m_owner.answers.pop_front();
            return answer(values);
        }

    private:
        FakePrinterDialogs& m_owner;
        bool m_setup;
    };
};

} // namespace testsupport
