// Arbitrary bodies to the decoders of the alarm transfer, the tyre alarm, the
// traffic message and the two two-part texts (query answer, alarm switch),
// chosen by the first byte; each result is encoded again. Nothing may be
// read outside the input, a reported length never exceeds what arrived, a
// document pointer stays within the text, and every buffer is freed.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "protocol/CFL_Alarm/CFL_Alarm_QueryAlarm.h"
#include "protocol/CFL_Alarm/CFL_Alarm_TransferAlarm.h"
#include "protocol/CFL_Alarm/CFL_Alarm_TyreAlarm.h"
#include "protocol/CFL_DMS/CFL_DMS_TrafficMsg.h"

namespace {

void check(bool ok) {
    if (!ok) abort();
}

void transfer(char* text, int len) {
    CFLTransferAlarmRequest m;
    if (m.decode(text, len) != 0) return;
    check(m.getEncodeLen() == (unsigned)len + 1);
    // Attachments hold decoded bytes now; give them back as the sender does.
    std::vector<char> ivs(m.getIVSData(), m.getIVSData() + m.getIVSDataLen());
    std::vector<char> pic(m.getIVSPicData(), m.getIVSPicData() + m.getIVSPicDataLen());
    check(ivs.size() <= (size_t)len && pic.size() <= (size_t)len);
    m.setIVSData(ivs.data(), (unsigned)ivs.size());
    m.setIVSPicData(pic.data(), (unsigned)pic.size());
    check(m.encode() == 0);
    CFLTransferAlarmRequest back;
    check(back.decode(m.getEncodeBuf(), (int)m.getEncodeLen()) == 0);
    check(back.m_retransUserName.size() <= m.m_retransUserName.size());
    check(back.getIVSDataLen() == ivs.size());
}

void tyre(char* text, int len) {
    CFLTyreAlarmRequest m;
    if (m.decode(text, len) != 0) return;
    check(m.getDataLen() <= strlen(m.getData()));
    check(m.encode() == 0);
    std::vector<char> body(m.getEncodeBuf(), m.getEncodeBuf() + m.getEncodeLen());
    CFLTyreAlarmRequest back;
    check(back.decode(body.data(), (int)body.size()) == 0);
}

void traffic(char* text, int len) {
    CFLTrafficMsgRequest m;
    if (m.decode(text, len) != 0) return;
    check(m.getDataLen() <= strlen(m.getData()));
    check(m.encode() == 0);
    CFLTrafficMsgRequest back;
    check(back.decode(m.getEncodeBuf(), m.getEncodeLen()) == 0);
    check(back._type == m._type);
}

template <class M>
void twoPart(char* text, int len) {
    M m;
    if (m.Decode(text, len) != 0) return;
    if (m.m_pData != nullptr) check(m.m_pData >= text && m.m_pData + m.m_dataLen == text + len);
    check(m.Encode(m.m_pData, m.m_dataLen) == 0);
    std::vector<char> body(m.m_pMsg, m.m_pMsg + m.m_msgLen);
    if (m.m_pData != nullptr) body.insert(body.end(), m.m_pData, m.m_pData + m.m_dataLen);
    M back;
    check(back.Decode(body.data(), (int)body.size()) == 0);
    check(back.m_dataLen == m.m_dataLen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20) return 0;
    // The text in a buffer of exactly its length.
    std::vector<char> body(data + 1, data + size);
    char* text = body.empty() ? reinterpret_cast<char*>(const_cast<uint8_t*>(data)) : body.data();
    int len = (int)body.size();
    switch (data[0] % 5) {
        case 0:
            transfer(text, len);
            break;
        case 1:
            tyre(text, len);
            break;
        case 2:
            traffic(text, len);
            break;
        case 3:
            twoPart<CFLQueryAlarmResponse>(text, len);
            break;
        default:
            twoPart<CFLSetAlarmEnableRequest>(text, len);
            break;
    }
    return 0;
}
