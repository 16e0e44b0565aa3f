// The gold of payments the host reported paid that the game server has not confirmed yet. Each
// is kept in a small file of its own in the writable folder ("payments.pending", one payment a
// line: id, gold, the server time it was signed with or 0), written atomically, and sent until
// the server confirms it, also after a restart. A payment whose answer was lost is sent again as
// the same signed request, which the server answers without crediting it twice; one the server
// refused is signed afresh on its next attempt. A payment is never given up.
#pragma once

#include <string>
#include <vector>

namespace PendingPayments {

struct Payment {
    int id = 0;
    int gold = 0;
    int signedTime = 0;  // 0: not signed yet
};

// Keeps the payment and sends it.
void add(int gold);
// Sends every kept payment that is not in flight (the town's arrival, a payment's end).
void sendAll();
// The kept payments, in the order they were paid.
std::vector<Payment> list();
// The file in the writable folder.
std::string filePath();

}  // namespace PendingPayments
