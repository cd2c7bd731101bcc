// "dms_StartCatchPic": start catching pictures on a list of devices, with a
// door-card id and two extension values. The request is a large message
// whose parameters are
//
//   <Params>
//     <DevList>
//       <devInfo><DeviceId>..</DeviceId><DeviceIp>..</DeviceIp>
//                <Channel>..</Channel></devInfo> ...
//     </DevList>
//     <exTraMsg><doorCardId>..</doorCardId><extendStr>..</extendStr>
//               <extendInt>..</extendInt></exTraMsg>
//   </Params>
//
// "Channel" is written as a signed number and read as an unsigned one,
// "extendInt" written and read unsigned: either way every value comes back
// bit for bit (a channel of 2^31 travels as -2147483648, an extendInt of -1
// as 4294967295). An empty device list travels as an empty "DevList" and
// reads back as no devices. The sender fills the fields, calls encode() and
// attaches getEncodeBuf()/getEncodeLen() as the large body; the receiver
// hands the body to decode(), which appends the devices read to those the
// list holds. The answer is a TinyXML body with the salt alone.
#ifndef CFL_DMS_CATCHPIC_H
#define CFL_DMS_CATCHPIC_H

#include <list>

#include "../CFL_LargeMessage.h"
#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// A device to catch pictures from; a new record is all zero.
typedef struct devInfo {
    char _deviceId[64];  // "DeviceId"
    char _deviceIP[64];  // "DeviceIp"
    uint32 _channel;     // "Channel"
} devInfo_t;
// The devices in list order.
typedef std::list<devInfo> DEVINFO_LIST;

class FERRIN_API CFLDMSStartCatchPicRequest : public CFLLargeMessageRequest {
public:
    // Every field zero or empty, no devices; method POST.
    CFLDMSStartCatchPicRequest();
    ~CFLDMSStartCatchPicRequest() override;

    // The parameters above, inside "Params" (called by encode()/decode()).
    int encode_params(CTCXml& xml) override;
    // Appends the devices read to m_devList, then reads the extension
    // values. 0, or -1 once the records would pass the allocation cap (the
    // devices read so far stay).
    int decode_params(CTCXml& xml) override;

    char m_doorCard[64];    // "doorCardId"
    char m_extendStr[128];  // "extendStr"
    int m_extendInt;        // "extendInt"
    DEVINFO_LIST m_devList;
};

// The salt alone; its reader needs the root "body" and "useless" (an empty
// "useless" keeps the salt).
class FERRIN_API CFLDMSStartCatchPicResponse : public CFLSaltRequiredResponse {
public:
    CFLDMSStartCatchPicResponse();
    ~CFLDMSStartCatchPicResponse() override;
};

#endif
