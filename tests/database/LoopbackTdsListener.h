#pragma once
// A listener on 127.0.0.1 (a port of the system's choosing) that stands in
// for a SQL Server the real FreeTDS driver talks to, on a thread of its own:
// - silent: accepts every connection and never answers (a server that
//   hangs); the connections close when the listener stops;
// - recorder: answers the pre-login (no encryption), reads the login packet
//   and keeps what it carries (user, password, server, database), then
//   closes the connection, so the driver fails at once.
// It stops by itself after its lifetime, and at the latest when destroyed.

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace databasetest {

// What one login packet carried.
struct udtRecordedLogin {
    QString user;
    QString password;
    QString server;
    QString database;
};

class LoopbackTdsListener {
public:
    enum class Mode { Silent, Recorder };

    explicit LoopbackTdsListener(Mode mode, int lifetimeMs = 60000) : m_mode(mode)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_socket < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_socket, 16) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(m_socket);
            m_socket = -1;
            return;
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, lifetimeMs] { Run(lifetimeMs); });
    }
    ~LoopbackTdsListener() { Stop(); }
    LoopbackTdsListener(const LoopbackTdsListener&) = delete;
    LoopbackTdsListener& operator=(const LoopbackTdsListener&) = delete;

    bool IsListening() const { return m_port != 0; }
    int Port() const { return m_port; }
    int Accepted() const { return m_accepted.load(); }
    std::vector<udtRecordedLogin> Logins() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_logins;
    }
    // Closes the listener and every connection it holds.
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void Run(int lifetimeMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
        std::vector<int> held;
        while (!m_stop && std::chrono::steady_clock::now() < end) {
            pollfd waiting{m_socket, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept(m_socket, nullptr, nullptr);
            if (connection < 0)
                continue;
            ++m_accepted;
            if (m_mode == Mode::Silent) {
                held.push_back(connection);
                continue;
            }
            Record(connection);
            ::close(connection);
        }
        for (int connection : held)
            ::close(connection);
        ::close(m_socket);
    }

    // One whole packet (header and body), or false at the end of the
    // connection or after two seconds of silence.
    static bool ReadPacket(int connection, uint8_t& type, std::string& body)
    {
        std::string packet;
        size_t wanted = 8;
        while (packet.size() < wanted) {
            pollfd waiting{connection, POLLIN, 0};
            if (::poll(&waiting, 1, 2000) <= 0)
                return false;
            char buffer[4096];
            const ssize_t n = ::recv(connection, buffer, std::min(sizeof buffer, wanted - packet.size()), 0);
            if (n <= 0)
                return false;
            packet.append(buffer, static_cast<size_t>(n));
            if (packet.size() >= 8)
                wanted = (static_cast<uint8_t>(packet[2]) << 8) | static_cast<uint8_t>(packet[3]);
            if (wanted < 8)
                return false;
        }
        type = static_cast<uint8_t>(packet[0]);
        body = packet.substr(8);
        return true;
    }

    // A text of the login packet: offset and length (in characters) at the
    // slot's place of the fixed part, UTF-16 little-endian.
    static QString LoginText(const std::string& login, size_t slot, bool password)
    {
        const size_t at = 36 + 4 * slot;
        if (login.size() < at + 4)
            return QString();
        const auto word = [&login](size_t i) {
            return static_cast<size_t>(static_cast<uint8_t>(login[i]) | (static_cast<uint8_t>(login[i + 1]) << 8));
        };
        const size_t offset = word(at);
        const size_t count = word(at + 2);
        if (login.size() < offset + 2 * count)
            return QString();
        std::u16string text;
        for (size_t i = 0; i < count; ++i) {
            uint8_t low = static_cast<uint8_t>(login[offset + 2 * i]);
            uint8_t high = static_cast<uint8_t>(login[offset + 2 * i + 1]);
            if (password) {
                // Each byte was nibble-swapped, then XORed with A5.
                const auto clear = [](uint8_t b) {
                    b ^= 0xA5;
                    return static_cast<uint8_t>((b >> 4) | (b << 4));
                };
                low = clear(low);
                high = clear(high);
            }
            text.push_back(static_cast<char16_t>(low | (high << 8)));
        }
        return QString::fromStdU16String(text);
    }

    void Record(int connection)
    {
        uint8_t type = 0;
        std::string body;
        if (!ReadPacket(connection, type, body))
            return;
        if (type == 0x12) {
            // Pre-login answer: version 15.0.2000, encryption not supported.
            const uint8_t answer[] = {0x04, 0x01, 0x00, 26,   0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x06,
                                      0x01, 0x00, 0x11, 0x00, 0x01, 0xFF, 0x0F, 0x00, 0x07, 0xD0, 0x00, 0x00, 0x02};
            if (::send(connection, answer, sizeof answer, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof answer))
                return;
            if (!ReadPacket(connection, type, body))
                return;
        }
        if (type != 0x10)
            return;
        udtRecordedLogin login{LoginText(body, 1, false), LoginText(body, 2, true), LoginText(body, 4, false),
                               LoginText(body, 8, false)};
        std::lock_guard<std::mutex> lock(m_mutex);
        m_logins.push_back(login);
    }

    Mode m_mode;
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    mutable std::mutex m_mutex;
    std::vector<udtRecordedLogin> m_logins;
    std::thread m_thread;
};

} // namespace databasetest
