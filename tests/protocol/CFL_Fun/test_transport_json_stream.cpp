// "TransportJsonStream": the UrlHelper pairs byte for byte in both
// directions, the signed channel, and "content" bounded by its field.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "protocol/CFL_Fun/CFL_Fun_TransportJsonStream.h"
#include "support/frames.h"

namespace {

// The first half writes a new message, so the zeros and empty values in its body are the defaults.
// The second half fills each field and follows the frame back through the reader.
TEST(TransportJsonStream, RequestBothWays) {
    CFLTransportJsonStreamRequest m;
    strcpy(m._destIp, "127.0.0.1");
    m._destPort = 9000;
    EXPECT_EQ(serialized(m),
              request_frame("http://127.0.0.1:9000/TransportJsonStream", kOctet, asynch("TransportJsonStream"),
                            "clientId=0&channelId=0&deviceId=&cameraId=&content="));

    // The value is above 2147483647, so it survives only if clientId is written and read as
    // unsigned; channelId takes the signed side with -5.
    m.clientId = 4000000000u;
    m.channelId = -5;
    strcpy(m.deviceId, "dev");
    strcpy(m.cameraId, "cam");
    // The JSON text is 11 characters, so the padding brings it to 6143, and strcpy adds the
    // terminating zero as byte 6144.
    std::string json = "{\"a\":[1,2]}" + std::string(6143 - 11, ' ');  // the longest content
    strcpy(m.content, json.c_str());
    std::string body = "clientId=4000000000&channelId=-5&deviceId=dev&cameraId=cam&content=" + json;
    std::string frame = serialized(m);
    EXPECT_EQ(frame,
              request_frame("http://127.0.0.1:9000/TransportJsonStream", kOctet, asynch("TransportJsonStream"), body));

    // The object comes from the heap and belongs to the test, hence the delete at the end.
    CFLTransportJsonStreamRequest* in = read_back<CFLTransportJsonStreamRequest>(frame);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->clientId, 4000000000u);
    EXPECT_EQ(in->channelId, -5);
    EXPECT_STREQ(in->deviceId, "dev");
    EXPECT_STREQ(in->cameraId, "cam");
    EXPECT_EQ(std::string(in->content), json);
    delete in;
}

TEST(TransportJsonStream, ReaderCutsLongValues) {
    // Each value is past what its field holds: 4294967295 wraps to -1 in the signed channelId, 70
    // characters are cut to 63 and 7000 to 6143. The reader shortens them and still accepts the
    // frame.
    std::string body = "channelId=4294967295&deviceId=" + std::string(70, 'd') + "&content=" + std::string(7000, 'c');
    std::string frame = request_frame("/", kOctet, asynch("TransportJsonStream"), body);
    CFLTransportJsonStreamRequest* in = read_back<CFLTransportJsonStreamRequest>(frame);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->channelId, -1);
    EXPECT_EQ(std::string(in->deviceId), std::string(63, 'd'));
    EXPECT_EQ(std::string(in->content), std::string(6143, 'c'));
    delete in;
}

TEST(TransportJsonStream, ResponseBothWays) {
    CFLTransportJsonStreamRequest req;
    CFLMessageResponse* made = req.createResponse(200, "OK");
    // The cast gives a second pointer to the same object, so only made is deleted.
    CFLTransportJsonStreamResponse* res = dynamic_cast<CFLTransportJsonStreamResponse*>(made);
    ASSERT_NE(res, nullptr);
    strcpy(res->content, "{\"ok\":true}");
    std::string frame = serialized(*res);
    EXPECT_EQ(frame, response_frame(kOctet, asynch("TransportJsonStream"), "content={\"ok\":true}"));
    CFLTransportJsonStreamResponse* in = read_back<CFLTransportJsonStreamResponse>(frame);
    ASSERT_NE(in, nullptr);
    EXPECT_STREQ(in->content, "{\"ok\":true}");
    delete in;
    delete made;
}

}  // namespace
