#include "net/PendingPayments.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/MsgReqRes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>

namespace PendingPayments {

namespace {

constexpr const char* kFileName = "payments.pending";

// The payments in flight, by file and id: the file is read afresh each time, so a test or a
// host that moves the writable folder reads the payments kept there.
std::set<std::string>& inFlight() {
    static std::set<std::string> s_inFlight;
    return s_inFlight;
}

std::string flightKey(int id) { return filePath() + "#" + std::to_string(id); }

bool save(const std::vector<Payment>& payments) {
    // Nothing waiting: no file.
    if (payments.empty()) return std::remove(filePath().c_str()) == 0 || errno == ENOENT;
    std::ostringstream text;
    for (const Payment& p : payments) text << p.id << ' ' << p.gold << ' ' << p.signedTime << '\n';
    const std::string bytes = text.str();
    const bool written = engine::FileUtils::writeFileAtomically(filePath(), bytes.data(), bytes.size());
    if (!written) engine::Log::error("the payments waiting for the server cannot be saved to %s", filePath().c_str());
    return written;
}

// Applies `change` to the kept payment `id` (if still kept) and saves.
template <class Change>
void update(int id, Change change) {
    std::vector<Payment> payments = list();
    const auto it = std::find_if(payments.begin(), payments.end(), [id](const Payment& p) { return p.id == id; });
    if (it == payments.end()) return;
    if (change(payments, it)) save(payments);
}

void send(const Payment& payment) {
    const int id = payment.id;
    inFlight().insert(flightKey(id));
    GoldChangeWatch watch;
    // Kept before the request leaves: a restart sends the very same request again.
    watch.onSigned = [id](int time) {
        update(id, [time](std::vector<Payment>&, std::vector<Payment>::iterator p) {
            p->signedTime = time;
            return true;
        });
    };
    watch.onConfirmed = [id] {
        inFlight().erase(flightKey(id));
        update(id, [](std::vector<Payment>& all, std::vector<Payment>::iterator p) {
            all.erase(p);
            return true;
        });
    };
    // The server applied nothing: the next attempt is signed afresh.
    watch.onRefused = [id] {
        update(id, [](std::vector<Payment>&, std::vector<Payment>::iterator p) {
            p->signedTime = 0;
            return true;
        });
    };
    watch.onFailed = [id] { inFlight().erase(flightKey(id)); };
    MsgReqRes::GetInstance()->ReqPaymentGold(payment.gold, payment.signedTime, std::move(watch));
}

}  // namespace

std::string filePath() { return engine::FileUtils::getInstance().writablePath() + kFileName; }

std::vector<Payment> list() {
    std::vector<Payment> payments;
    if (!engine::FileUtils::getInstance().isFileExist(filePath())) return payments;
    std::istringstream text(engine::FileUtils::getInstance().getStringFromFile(filePath()));
    Payment p;
    while (text >> p.id >> p.gold >> p.signedTime) {
        if (p.gold > 0) payments.push_back(p);
    }
    return payments;
}

void add(int gold) {
    if (gold <= 0) return;
    std::vector<Payment> payments = list();
    Payment payment;
    for (const Payment& p : payments) payment.id = std::max(payment.id, p.id);
    ++payment.id;
    payment.gold = gold;
    payments.push_back(payment);
    // Sent even when it cannot be kept: this session still has its one chance.
    save(payments);
    send(payment);
}

void sendAll() {
    for (const Payment& payment : list()) {
        if (!inFlight().count(flightKey(payment.id))) send(payment);
    }
}

}  // namespace PendingPayments
