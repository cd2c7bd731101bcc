/*
 * Writes camera and client messages to text, reads them back and compares both directions.
 * Requests are key=value pairs joined by "&" and answers are XML elements under a body. The tests
 * fill a message, serialize it and parse the frame with a second one, or parse a handmade frame to
 * reach cases the writer does not produce. Fields are often preset before parsing, since an
 * optional value that is absent must leave its field as it was.
 */
#include <gtest/gtest.h>
#include <string.h>

#include "protocol/CFL_Fun/CFL_Fun_CameraClient.h"
#include "support/frames.h"

namespace {

// An unfilled request still writes its keys, with 0 for numbers and nothing for strings, and their
// order and spelling are part of the comparison.
TEST(AddCamera, EmptyRequestWritesEveryKey) {
    CFLAddCameraRequest m;
    EXPECT_EQ(written_body(m),
              "cameraid=&devip=&devport=0&devtype=0&username=&userpsw=&streamtype=0&prot=0&keyframe=0&url=&token=0&"
              "regid=&multicastIp=&multicastPort=0&subMulticastIp=&subMulticastPort=0&cvrType=0&audioMulticaseIp=&"
              "audioMulticasePort=0");
    EXPECT_EQ(m.contentType, 5);
}

TEST(AddCamera, RequestReadsBackAndNarrowsThePort) {
    CFLAddCameraRequest m;
    strcpy(m._cameraId, "cam-1");
    // The value holds a "=" of its own, so a pair has to be split at its first "=" for the address
    // to come back whole.
    strcpy(m._rtspUrl, "rtsp://10.0.0.1/a=b");
    m._devPort = 554;
    m._audioMulticasetPort = 9;
    std::string f = serialized(m);
    CFLAddCameraRequest in;
    ASSERT_EQ(in.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_STREQ(in._cameraId, "cam-1");
    EXPECT_STREQ(in._rtspUrl, "rtsp://10.0.0.1/a=b");
    EXPECT_EQ(in._devPort, 554);
    EXPECT_EQ(in._audioMulticasetPort, 9u);

    // 65546 is 65536 + 10, so a 16-bit port keeps 10. The frame is accepted all the same.
    std::string wide = request_frame("http://h:1/addCamera", kOctet, asynch("addCamera"), "devport=65546");
    CFLAddCameraRequest w;
    ASSERT_GT(w.deserialize(&wide[0], (int)wide.size()), 0);
    EXPECT_EQ(w._devPort, 10) << "low 16 bits";
}

TEST(AddCamera, ResponseOptionalAndRequiredElements) {
    CFLAddCameraResponse m;
    strcpy(m._url, "rtsp://x");
    m._cameraSessionId = 77;
    EXPECT_EQ(serialized(m), response_frame(kXml, asynch("addCamera"),
                                            xml_body("  <url>rtsp://x</url>\n  <registerAddr></registerAddr>\n"
                                                     "  <md5></md5>\n  <cameraSessionId>77</cameraSessionId>\n"
                                                     "  <useless></useless>\n")));
    // Only the address and the session id are given. The other elements may be absent, but without
    // a session id the answer is refused with -1.
    std::string minimal =
        response_frame(kXml, asynch("addCamera"), xml_body("  <url>u</url>\n  <cameraSessionId>5</cameraSessionId>\n"));
    CFLAddCameraResponse in;
    EXPECT_GT(in.deserialize(&minimal[0], (int)minimal.size()), 0);
    EXPECT_EQ(in._cameraSessionId, 5u);
    std::string noSession = response_frame(kXml, asynch("addCamera"), xml_body("  <url>kept</url>\n"));
    CFLAddCameraResponse r;
    EXPECT_EQ(r.deserialize(&noSession[0], (int)noSession.size()), -1);
    // The address was stored before the missing session id was found, so a refused answer can
    // leave a message partly filled.
    EXPECT_STREQ(r._url, "kept");
}

TEST(AddClient, DefaultsWideIdsAndSalt) {
    CFLAddClientRequest m;
    // The value needs more than 32 bits and would come back as 591751049 if it were cut to them.
    m._clientId = 0x123456789ull;
    strcpy(m._salt, "ab");
    EXPECT_EQ(written_body(m),
              "clientport=0&clienttype=0&prot=0&token=0&cameraSessionId=0&clientname=&clientip=&clientid=4886718345&"
              "_trackID=701&useless=ab");
    CFLAddClientRequest m2;
    m2._clientId = 0x123456789ull;
    m2._trackID = -5;
    std::string f = serialized(m2);
    CFLAddClientRequest in;
    // Cleared first, so that the -5 checked below can have come from the frame alone.
    in._trackID = 0;
    ASSERT_GT(in.deserialize(&f[0], (int)f.size()), 0);
    EXPECT_EQ(in._clientId, 0x123456789ull);
    EXPECT_EQ(in._trackID, -5);

    CFLAddClientResponse r;
    // Preset to a value the frame does not mention: the missing token is no error and the 9 stays.
    r._token = 9;
    std::string noToken =
        response_frame(kXml, asynch("addClient"), xml_body("  <clientSessionId>3</clientSessionId>\n"));
    EXPECT_GT(r.deserialize(&noToken[0], (int)noToken.size()), 0);
    EXPECT_EQ(r._clientSessionId, 3u);
    EXPECT_EQ(r._token, 9u);
}

TEST(DeleteCameraAndClient, SaltRequestsAndAnswers) {
    CFLDeleteCameraRequest dc;
    dc._cameraSessionId = 4;
    EXPECT_EQ(written_body(dc), "cameraSessionId=4&useless=");
    CFLDeleteClientRequest dl;
    dl._clientSessionId = 8;
    strcpy(dl._salt, "xyz");
    EXPECT_EQ(written_body(dl), "clientSessionId=8&useless=xyz");

    CFLDeleteCameraResponse r;
    strcpy(r._salt, "old");
    // The body has no child at all. The answer is still accepted and the old salt survives, so
    // callers cannot tell from the result that a salt came.
    std::string empty = response_frame(kXml, asynch("deleteCamera"), std::string(kXmlDecl()) + "<body />\n");
    EXPECT_GT(r.deserialize(&empty[0], (int)empty.size()), 0);
    EXPECT_STREQ(r._salt, "old");
}

}  // namespace
