#pragma once
// A server login whose answer the test scripts: it records what it was
// handed and, when it answers 1, opens a connection with the scripted login
// and password itself, as the real dialog does.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaConnection.h"
#include "IDatabaseDialogs.h"

#include <vector>

namespace testsupport {

class FakeDatabaseDialogs : public IDatabaseDialogs {
public:
    std::unique_ptr<IServerLoginDialog> NewServerLogin() override { return std::make_unique<Dialog>(*this); }

    int32_t result = 2;
    udtServerConnection login;   // used when result is 1
    QString password;
    int32_t shownCount = 0;
    std::vector<bool> allowTargetEdits;

private:
    class Dialog : public IServerLoginDialog {
    public:
        explicit Dialog(FakeDatabaseDialogs& owner) : m_owner(owner) {}
        void ShowModal() override
        {
            ++m_owner.shownCount;
            m_result = m_owner.result;
            if (m_result == 1) {
                m_connection = std::make_unique<CDatabaseSchemaConnection>();
                if (!m_connection->OpenDatabaseConnection(m_owner.login, m_owner.password))
                    m_result = 2;
            }
        }
        bool blnDirty() const override { return false; }
        int32_t GetResult() const override { return m_result; }
        void SetFormValues(CDatabaseSchema* /*document*/, bool allowTargetEdit) override
        {
            m_owner.allowTargetEdits.push_back(allowTargetEdit);
        }
        void GetFormValues(udtServerConnection& login, QString& password,
                           std::unique_ptr<CDatabaseSchemaConnection>& connection) override
        {
            login = m_owner.login;
            password = m_owner.password;
            connection = std::move(m_connection);
        }

    private:
        FakeDatabaseDialogs& m_owner;
        int32_t m_result = 2;
        std::unique_ptr<CDatabaseSchemaConnection> m_connection;
    };
};

} // namespace testsupport
