// The setting record with an opaque parameter block that the large-message
// requests of doors and alarm hosts share ("DoorProgram", "SetAlarmHost"):
// one element inside "Params" holding the named values
//
//     UserId (uint32), DeviceId (text, 63 characters), Type, StartTime,
//     EndTime (uint32)
//
// in this order, and the block itself as the large message's raw data. A
// class names its element and lists nothing else:
//
//     int CFLCUDoorProgramRequest::encode_params(CTCXml& xml) {
//         paramblock::write(xml, "DoorProgram", *this);
//         return 0;
//     }
//
// The message type M has the members _userId, _deviceId[64], _type,
// _startTime and _endTime. Every value is required on reading: a missing
// element or value makes CTCXml throw (decode() of the base gives -2).
//
// Internal to the message sources (include it from a .cpp).
#ifndef CFL_CU_PARAMBLOCK_H
#define CFL_CU_PARAMBLOCK_H

#include "../../codec/CFL_CtcCodec.h"
#include "../../CFL_LargeMessage.h"

namespace paramblock {

template <class M>
inline const cfl::CtcRow<M> kRows[] = {
    cfl::ctcValue("UserId", &M::_userId),   cfl::ctcValue("DeviceId", &M::_deviceId),
    cfl::ctcValue("Type", &M::_type),       cfl::ctcValue("StartTime", &M::_startTime),
    cfl::ctcValue("EndTime", &M::_endTime),
};

// new_enter(element), the five values, leave(). Throws as CTCXml does.
template <class M>
void write(CTCXml& xml, const char* element, const M& m) {
    cfl::ctcWriteRecord(xml, element, m, kRows<M>);
}

// enter(element), the five values, leave(). Throws as CTCXml does.
template <class M>
void read(CTCXml& xml, const char* element, M& m) {
    cfl::ctcReadRecord(xml, element, m, kRows<M>);
}

// setParam(): the stored block is released; a copy of len bytes (with a NUL
// behind them) is kept when data is not null and len is above 0, none
// otherwise (a negative len included). data may point into the old block.
inline void setBlock(CFLLargeMessageRequest& m, const char* data, int len) {
    if (data == nullptr || len <= 0)
        m.setLargeData(nullptr, 0);
    else
        m.setLargeData(data, (uint32)len);
}

}  // namespace paramblock

#endif
