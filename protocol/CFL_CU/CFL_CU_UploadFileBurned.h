// "UploadFileBurned": one file for a burner of a device. The request's body
// is built by encode() and travels as the large body:
//
//     deviceId=..&burnerId=<%d>&fileName=..&action=<%d>&buf=<the file in Base64>
//
// followed by zero bytes up to the encoded buffer's capacity. The answer
// carries the salt ("useless", required on reading).
#ifndef CFL_CU_UPLOADFILEBURNED_H
#define CFL_CU_UPLOADFILEBURNED_H

#include "../CFL_Message.h"
#include "../CFL_SaltMessages.h"

// The request. Sending: fill the fields, SetFileData(), encode(), attach the
// GetEncodeBufLen() bytes at GetEncodeBuf() as the large body and send.
// Receiving: deserialize() reads the head, then decode() reads the large
// body. _data is owned; what it holds depends on the last call that filled
// it: the file (SetFileData), the encoded text and its zero padding (encode),
// or the decoded file (decode). A pointer from the accessors stays valid
// until the next SetFileData(), encode(), a decode() that reaches the data,
// or the destructor.
class FERRIN_API CFLCUUploadFileBurnedRequest : public CFLMessageRequest {
public:
    CFLCUUploadFileBurnedRequest();
    ~CFLCUUploadFileBurnedRequest() override;

    // Writes the head as the fields stand (URL, content type and length as
    // the caller or the sending layer set them).
    int serialize() override;
    // Parses the head alone; a Content-Length of 8192 or more is accepted at
    // once (the body follows as the large body). Fills no field.
    int deserialize(char* data, int len) override;

    // Replaces _data with a copy of the len bytes at data (data may point
    // into _data); null or 0 leave no data.
    void SetFileData(const char* data, unsigned int len);
    char* GetFileData() { return _data; }
    uint32 GetFileDataLen() { return _dataLen; }
    char* GetEncodeBuf() { return _data; }
    uint32 GetEncodeBufLen() { return _dataLen; }

    // Replaces the file by the encoded text in a zeroed buffer of the Base64
    // text's length + 584 bytes, which becomes _dataLen.
    int32 encode();
    // Reads an encoded text of at most size bytes (it ends earlier at a NUL)
    // into the fields and, from its last pair, the file. 0; -1 with nothing
    // changed for a null text, a size below 1 or over 64 MiB, or when memory
    // runs out. Base64 that does not decode leaves a zeroed buffer and a
    // _dataLen of 0.
    int32 decode(char* text, int size);

    char* _data;          // "buf", owned
    uint32 _dataLen;      // the bytes _data holds
    char _deviceId[64];   // "deviceId"
    uint32 _burnerId;     // "burnerId", written as a signed decimal
    char _fileName[256];  // "fileName"
    uint32 _action;       // "action", written as a signed decimal
};

class FERRIN_API CFLCUUploadFileBurnedResponse : public CFLSaltRequiredResponse {
public:
    CFLCUUploadFileBurnedResponse();
    ~CFLCUUploadFileBurnedResponse() override;
};

#endif
