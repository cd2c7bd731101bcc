// The web post family: every post's URL, form content type and exact body,
// the encode buffers, the result-text answers, the readers' shapes, refused
// addresses, the record layouts, and one post sent over loopback and read by
// an independent HTTP parser.
#include <gtest/gtest.h>
#include <http_parser.h>
#include <limits.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/detail/CFL_Factory.h"
#include "protocol/CFL_Web/CFL_Web_Device.h"
#include "protocol/CFL_Web/CFL_Web_LinkedDevice.h"
#include "protocol/CFL_Web/CFL_Web_Notify.h"
#include "protocol/CFL_Web/CFL_Web_Organization.h"
#include "protocol/CFL_Web/CFL_Web_Pcs.h"
#include "protocol/CFL_Web/CFL_Web_UserChannel.h"
#include "protocol/MessageLayer/layer_support.h"
#include "support/frames.h"
#include "support/encoded.h"

namespace {

const char* kForm = "application/x-www-form-urlencoded;charset=UTF-8";
// A document as the host hands it in: it travels unescaped.
const std::string kDoc = "<a>&b=%2B+</a>";

// The large-body posts come in two layouts with the same interface.
CFLWebLargePost* large(CFLMessageRequest* m) { return dynamic_cast<CFLWebLargePost*>(m); }
// Both casts give null for a post of another layout. The helpers below rely on that to choose how
// a post is filled and read.
CFLWebLargeOrgPost* largeOrg(CFLMessageRequest* m) { return dynamic_cast<CFLWebLargeOrgPost*>(m); }

// The form body a post sends: encode()'s text, or the inline frame body.
std::string formBody(CFLMessageRequest* m) {
    // A large-body post builds its form in a separate buffer through encode(), while any other
    // post builds it in the frame during serialize(). For the latter this call therefore also
    // rewrites the frame.
    if (CFLWebLargePost* p = large(m)) return encoded(*p);
    if (CFLWebLargeOrgPost* p = largeOrg(m)) return encoded(*p);
    // The marker equals no expected body, so a refusal shows up as a plain mismatch in the
    // caller's comparison.
    if (m->serialize() != 0) return "(refused)";
    return std::string(m->getBody(), (size_t)m->contentLength);
}

// One row describes one post. The function pointers hide the concrete classes, so a single loop
// can run them all. The code must match _operation in both the request and the answer, the name is
// the value of the asynch header, and a room of 0 also marks a post that has no encode buffer.
struct PostCase {
    CFLMessageRequest* (*makeRequest)();
    CFLMessageResponse* (*makeResponse)();
    uint32 code;
    const char* name;
    const char* path;                   // the URL behind "http://10.0.0.1" (port 8080)
    char* (*text)(CFLMessageRequest*);  // the inline post's text field, or null
    std::string empty;                  // every field zero or empty
    std::string typical;                // sessionId 7, domainId 3, codes "A1", document kDoc
    int room;                           // encode buffer beyond the document (large-body posts)
    std::string negative;               // both numbers -1, texts empty, no document
};

// The general template is only declared, so using it with anything but a pointer to a member does
// not compile.
template <class M>
struct ClassOf;
// Takes the class out of a member pointer's type. For an inherited field that is the base class
// which declares it, even when the pointer is spelled with the derived class.
template <class C, class M>
struct ClassOf<M C::*> {
    typedef C type;
};
// Turns a field into a plain function: each member pointer gives its own instance with the
// signature PostCase::text expects. The char array decays to a pointer to its first byte.
template <auto F>
char* textOf(CFLMessageRequest* m) {
    // The cast is not checked for null, so a row's text function must name a field of that row's
    // own request class.
    return dynamic_cast<typename ClassOf<decltype(F)>::type*>(m)->*F;
}

// Builds a row from the two classes, so a request and its answer cannot be paired wrongly by hand
// in the factories. The parameters come in another order than the members: text and room change
// places.
template <class Req, class Res>
PostCase post(uint32 code, const char* name, const char* path, std::string empty, std::string typical, int room,
              char* (*text)(CFLMessageRequest*), std::string negative) {
    // The values are assigned by position and must follow the order of the members in PostCase.
    return {&protocolPduRequestFatcory<Req>,
            &protocolPduResponseFatcory<Res>,
            code,
            name,
            path,
            text,
            empty,
            typical,
            room,
            negative};
}
// The negative bodies of the "%u" posts.
const std::string kMinus = "4294967295";

// The names of the shared bodies follow their keys: the plain name is the empty form, "7" the
// typical one and "m" the one with both numbers at -1. Key order matters, since the forms are
// compared as whole strings.
const std::vector<PostCase>& postCases() {
    // Large-body posts: empty, typical and negative bodies and the room
    // beside the document; inline posts: the same with room 0; head-only
    // posts: no body.
    const std::string dsx = "domainId=0&sessionId=0&xmlInfo=", dsx7 = "domainId=3&sessionId=7&xmlInfo=" + kDoc,
                      dsxm = "domainId=" + kMinus + "&sessionId=" + kMinus + "&xmlInfo=";
    // These posts have a room of 4224, which is the 4096 bytes of orgCode plus 128. The keys and
    // two ten-digit numbers take 58 characters, so a full code fits together with the terminator.
    const std::string dsox = "domainId=0&sessionId=0&orgCode=&xmlInfo=",
                      dsox7 = "domainId=3&sessionId=7&orgCode=A1&xmlInfo=" + kDoc,
                      dsoxm = "domainId=" + kMinus + "&sessionId=" + kMinus + "&orgCode=&xmlInfo=";
    // sessionId comes first here, the other way round from the forms above.
    const std::string sdo = "sessionId=0&domainId=0&orgCode=", sdo7 = "sessionId=7&domainId=3&orgCode=A1",
                      sdom = "sessionId=" + kMinus + "&domainId=" + kMinus + "&orgCode=";
    const std::string dsd = "domainId=0&sessionId=0&deviceCode=", dsd7 = "domainId=3&sessionId=7&deviceCode=A1",
                      dsdm = "domainId=" + kMinus + "&sessionId=" + kMinus + "&deviceCode=";
    // This form has no domainId. Filling in a domain must leave no trace in the body.
    const std::string sj = "sessionId=0&jsonInfo=", sj7 = "sessionId=7&jsonInfo=" + kDoc,
                      sjm = "sessionId=" + kMinus + "&jsonInfo=";
    // Built once, on the first call. The vector copies the strings above, so the returned
    // reference stays valid after those locals are gone.
    static const std::vector<PostCase> cases = {
        // organisations
        post<CFLWebAddALLOrganizationRequest, CFLWebAddALLOrganizationResponse>(
            360, "addAllOrganization", "/admin/cascade_addAllOrg.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebAddOrganizationRequest, CFLWebAddOrganizationResponse>(
            361, "addOrganization", "/admin/cascade_addOrg.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebModifyOrganizationRequest, CFLWebModifyOrganizationResponse>(
            364, "modifyOrganization", "/admin/cascade_modifyOrg.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebDeleteOrganizationRequest, CFLWebDeleteOrganizationResponse>(
            365, "deleteOrganization", "/admin/cascade_deleteOrg.action", sdo, sdo7, 0,
            &textOf<&CFLWebDeleteOrganizationRequest::_orgCode>, sdom),
        post<CFLWebChangeOrgSortRequest, CFLWebChangeOrgSortResponse>(
            380, "notifyWebChangeOrgSort", "/admin/cascade_updateResourceSort.action",
            "domainId=0&sessionId=0&info=", "domainId=3&sessionId=7&info=" + kDoc, 1024, nullptr,
            "domainId=" + kMinus + "&sessionId=" + kMinus + "&info="),
        // devices and channels
        post<CFLWebAddAllDeviceRequest, CFLWebAddAllDeviceResponse>(
            362, "addAllDevice", "/admin/cascade_addAllDev.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebAddDeviceRequest, CFLWebAddDeviceResponse>(363, "addDevice", "/admin/cascade_addDev.action", dsox,
                                                              dsox7, 4224, nullptr, dsoxm),
        post<CFLWebModifyDeviceRequest, CFLWebModifyDeviceResponse>(
            366, "modifyDevice", "/admin/cascade_modifyDev.action", dsox, dsox7, 4224, nullptr, dsoxm),
        post<CFLWebDeleteDeviceRequest, CFLWebDeleteDeviceResponse>(
            367, "deleteDevice", "/admin/cascade_deleteDev.action", dsd, dsd7, 0,
            &textOf<&CFLWebDeleteDeviceRequest::_deviceCode>, dsdm),
        post<CFLWebChangeChnOwerRequest, CFLWebChangeChnOwerResponse>(
            368, "changeChannelOwer", "/admin/cascade_changeChnOwer.action", "domainId=0&sessionId=0&channelId=",
            "domainId=3&sessionId=7&channelId=A1", 0, &textOf<&CFLWebChangeChnOwerRequest::_channelId>,
            "domainId=" + kMinus + "&sessionId=" + kMinus + "&channelId="),
        post<CFLWebCfgNvrChannelRequest, CFLWebCfgNvrChannelResponse>(
            377, "Web_CfgNvrChannel", "/admin/nvrrelation_updateNvrRelationStat.action", sj, sj7, 1024, nullptr, sjm),
        // linked devices
        post<CFLWebLinkedResourceRequest, CFLWebLinkedResourceResponse>(
            2016, "webLinkedResource", "/admin/cascade_linkedResource.action", "", "", 0, nullptr, ""),
        post<CFLWebAddAllLinkedDeviceRequest, CFLWebAddAllLinkedDeviceResponse>(
            2017, "webAddAllLinkedDev", "/admin/cascade_addAllLinkedDev.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebAddLinkedDeviceRequest, CFLWebAddLinkedDeviceResponse>(
            2018, "webAddLinkedDev", "/admin/cascade_addLinkedDev.action", dsox, dsox7, 4224, nullptr, dsoxm),
        post<CFLWebModifyLinkedDeviceRequest, CFLWebModifyLinkedDeviceResponse>(
            2019, "webModifyLinkedDev", "/admin/cascade_modifyLinkedDev.action", dsox, dsox7, 4224, nullptr, dsoxm),
        // a delete that carries orgCode and a document
        post<CFLWebDeleteLinkedDeviceRequest, CFLWebDeleteLinkedDeviceResponse>(
            2020, "webDeleteLinkedDev", "/admin/cascade_deleteLinkedDev.action", dsox, dsox7, 4224, nullptr, dsoxm),
        // user channels: head-only answers; the delete writes its numbers signed
        post<CFLWeb_AddAllUserChnRequest, CFLWeb_AddAllUserChnResponse>(
            2061, "Web_AddAllUserChn", "/admin/userchncascade_addAllUserChn.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWeb_AddUserChnRequest, CFLWeb_AddUserChnResponse>(
            2062, "Web_AddUserChn", "/admin/userchncascade_addUserChn.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWeb_ModifyUserChnRequest, CFLWeb_ModifyUserChnResponse>(
            2063, "Web_ModifyUserChn", "/admin/userchncascade_modifyUserChn.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWeb_DeleteUserChnRequest, CFLWeb_DeleteUserChnResponse>(
            2064, "Web_DeleteUserChn", "/admin/userchncascade_deleteUserChn.action",
            "domainId=0&sessionId=0&userids=", "domainId=3&sessionId=7&userids=A1", 0,
            &textOf<&CFLWeb_DeleteUserChnRequest::_userIds>, "domainId=-1&sessionId=-1&userids="),
        // the picture service's twins of the cascade posts
        post<CFLWebPcsAddOrganizationRequest, CFLWebPcsAddOrganizationResponse>(
            2229, "pcsAddOrganization", "/admin/access_addOrg.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebPcsAddALLOrganizationRequest, CFLWebPcsAddALLOrganizationResponse>(
            2230, "pcsAddAllOrganization", "/admin/access_addAllOrg.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebPcsModifyOrganizationRequest, CFLWebPcsModifyOrganizationResponse>(
            2231, "pcsModifyOrganization", "/admin/access_modifyOrg.action", dsx, dsx7, 1024, nullptr, dsxm),
        post<CFLWebPcsDeleteOrganizationRequest, CFLWebPcsDeleteOrganizationResponse>(
            2232, "pcsDeleteOrganization", "/admin/access_deleteOrg.action", sdo, sdo7, 0,
            &textOf<&CFLWebPcsDeleteOrganizationRequest::_orgCode>, sdom),
        post<CFLWebPcsAddDeviceRequest, CFLWebPcsAddDeviceResponse>(2233, "pcsAddDevice", "/admin/access_addDev.action",
                                                                    dsox, dsox7, 4224, nullptr, dsoxm),
        post<CFLWebPcsModifyDeviceRequest, CFLWebPcsModifyDeviceResponse>(
            2234, "pcsModifyDevice", "/admin/access_modifyDev.action", dsox, dsox7, 4224, nullptr, dsoxm),
        post<CFLWebPcsDeleteDeviceRequest, CFLWebPcsDeleteDeviceResponse>(
            2235, "pcsDeleteDevice", "/admin/access_deleteDev.action", dsd, dsd7, 0,
            &textOf<&CFLWebPcsDeleteDeviceRequest::_deviceCode>, dsdm),
        // notifications: the trial room posts "sessionId" alone; the patrol
        // refresh and the web URL are heads with the port in their URL
        post<CFLWebTrialStateRequest, CFLWebTrialStateResponse>(378, "vokTrialRoomPrebook_cmsNotify",
                                                                "/itc/vok/vokTrialRoomPrebook_cmsNotify.action", sj,
                                                                sj7, 1024, nullptr, sjm),
        post<CFLWebPatrolMsgUpdateRequest, CFLWebPatrolMsgUpdateResponse>(
            2040, "cuPatrolMsgUpdate", ":8080/customize-patrol/reflash.action?type=0&act=0", "", "", 0, nullptr, ""),
        post<CFLWebUrlRequest, CFLWebUrlResponse>(2271, "webUrl", ":8080/", "", "", 0, nullptr, ""),
    };
    return cases;
}

// Finds out by casts which fields a post has and fills just those. A post with no such fields
// passes through unchanged, which is why the head-only rows have the same empty and typical body.
void fillTypical(CFLMessageRequest* m, const PostCase& c) {
    CFLWebPostIds* ids = dynamic_cast<CFLWebPostIds*>(m);
    CFLWebPostOrgIds* org = dynamic_cast<CFLWebPostOrgIds*>(m);
    if (ids) {
        ids->_sessionId = 7;
        ids->_domainId = 3;
    }
    if (org) {
        org->_sessionId = 7;
        org->_domainId = 3;
        strcpy(org->_orgCode, "A1");
    }
    // Rows without an inline text field hold null here, so the pointer is tested before the call.
    if (c.text) strcpy(c.text(m), "A1");
    if (CFLWebLargePost* p = large(m)) p->setData(kDoc.data(), (unsigned)kDoc.size());
    if (CFLWebLargeOrgPost* p = largeOrg(m)) p->setData(kDoc.data(), (unsigned)kDoc.size());
}

// Runs on an object that fillTypical() has already filled. The texts, the code and the document
// must therefore be cleared explicitly, or "A1" and the old document would appear in the negative
// body.
void fillNegative(CFLMessageRequest* m, const PostCase& c) {
    if (CFLWebPostIds* ids = dynamic_cast<CFLWebPostIds*>(m)) ids->_sessionId = ids->_domainId = -1;
    if (CFLWebPostOrgIds* org = dynamic_cast<CFLWebPostOrgIds*>(m)) {
        org->_sessionId = org->_domainId = -1;
        org->_orgCode[0] = 0;
    }
    if (c.text) c.text(m)[0] = 0;
    if (CFLWebLargePost* p = large(m)) p->setData(nullptr, 0);
    if (CFLWebLargeOrgPost* p = largeOrg(m)) p->setData(nullptr, 0);
}

// Gives null for a post that builds its form in the frame, so a caller may index the result only
// when the row has a room above 0.
char* encodeBuf(CFLMessageRequest* m) {
    if (CFLWebLargePost* p = large(m)) return p->getEncodeBuf();
    if (CFLWebLargeOrgPost* p = largeOrg(m)) return p->getEncodeBuf();
    return nullptr;
}

// One object goes through the empty, typical and negative state in turn. Besides the three bodies,
// this checks that nothing from one state leaks into the next.
TEST(WebPosts, EveryPostsUrlTypeAndBody) {
    for (const PostCase& c : postCases()) {
        SCOPED_TRACE(c.name);
        // The factories return new objects, and the smart pointers free them at the end of each
        // round, also when a check fails.
        std::unique_ptr<CFLMessageRequest> m(c.makeRequest());
        std::unique_ptr<CFLMessageResponse> answer(c.makeResponse());
        EXPECT_EQ(m->_operation, c.code);
        EXPECT_EQ(answer->_operation, c.code);
        EXPECT_EQ(m->method, HTTP_METHOD_POST);
        strcpy(m->_destIp, "10.0.0.1");
        m->_destPort = 8080;  // part of the URL only where the path says so
        std::string url = std::string("http://10.0.0.1") + c.path;

        // The new object is checked before any field is set, so this is where wrong defaults would
        // show.
        EXPECT_EQ(formBody(m.get()), c.empty);
        // A large-body post's head carries no body of its own; an inline
        // post's carries the form.
        std::string inlineBody = c.room ? "" : c.empty;
        // encode() alone attaches nothing. A large-body post that has been encoded but not
        // attached therefore still announces a length of 0.
        EXPECT_EQ(serialized(*m), request_frame(url, kForm, asynch(c.name), inlineBody));

        fillTypical(m.get(), c);
        EXPECT_EQ(formBody(m.get()), c.typical);
        if (c.room) {
            // The encode buffer holds the document's length and the room
            // beside it, zeroed behind the text (the sanitizer checks the
            // bound).
            EXPECT_EQ(encodeBuf(m.get())[kDoc.size() + (size_t)c.room - 1], 0);
        } else {
            // A second serialize() starts from an empty body.
            EXPECT_EQ(serialized(*m), request_frame(url, kForm, asynch(c.name), c.typical));
        }
        fillNegative(m.get(), c);
        EXPECT_EQ(formBody(m.get()), c.negative);
    }
}

// Covers the edges of the form texts: numbers beyond the signed range, a NUL inside a document, a
// code without a terminator, and texts that fill their fields.
TEST(WebPosts, NumbersDocumentsAndTexts) {
    // Numbers go out "%u": -1 travels as 4294967295.
    CFLWebAddALLOrganizationRequest all;
    all._domainId = -1;
    all._sessionId = INT_MIN;
    // INT_MIN has the bit pattern 0x80000000, which reads as 2147483648 without a sign.
    EXPECT_EQ(formBody(&all), "domainId=4294967295&sessionId=2147483648&xmlInfo=");
    CFLWebDeleteOrganizationRequest del;
    del._sessionId = -1;
    EXPECT_EQ(formBody(&del), "sessionId=4294967295&domainId=0&orgCode=");

    // The document ends at its first NUL; setData keeps all its bytes.
    CFLWebAddDeviceRequest dev;
    // "<d/>" is 4 bytes, the NUL 1 and "<hidden/>" 9. Without the explicit 14 the string would end
    // at the NUL.
    std::string doc("<d/>\0<hidden/>", 14);
    dev.setData(doc.data(), (unsigned)doc.size());
    ASSERT_EQ(dev.getDataLen(), 14u);
    EXPECT_EQ(std::string(dev.getData(), 14), doc);
    // One byte behind the 14 is readable and zero, so the copy kept by setData() is terminated
    // even though the length does not count that byte.
    EXPECT_EQ(dev.getData()[14], 0);
    EXPECT_EQ(formBody(&dev), "domainId=0&sessionId=0&orgCode=&xmlInfo=<d/>");
    // The keys and the two zeros take 40 characters, and "<d/>" adds 4.
    EXPECT_EQ(dev.getEncodeLen(), 44);

    // encode() again gives the same body in a new buffer.
    char* first = dev.getEncodeBuf();
    EXPECT_EQ(formBody(&dev), "domainId=0&sessionId=0&orgCode=&xmlInfo=<d/>");
    // The old pointer is compared but not read. A pointer from getEncodeBuf() must be fetched
    // again after another encode().
    EXPECT_NE(dev.getEncodeBuf(), first);

    // A document of the full orgCode width beside a long code: nothing cut.
    memset(dev._orgCode, 'o', sizeof dev._orgCode);  // no terminator: read within its width
    std::string big(5000, 'x');
    dev.setData(big.data(), (unsigned)big.size());
    // The body is 40 + 4096 + 5000 = 9136 characters, which fits the buffer of 5000 + 4224 = 9224
    // bytes. The code must be read by its width, because no NUL ends it.
    EXPECT_EQ(formBody(&dev), "domainId=0&sessionId=0&orgCode=" + std::string(4096, 'o') + "&xmlInfo=" + big);

    // No document: setData with null or 0 drops the old one.
    dev.setData(nullptr, 5);
    EXPECT_EQ(dev.getData(), nullptr);
    EXPECT_EQ(dev.getDataLen(), 0u);
    // A length of 0 clears the document just as a null pointer does, even when the pointer itself
    // is good.
    dev.setData(big.data(), 0);
    EXPECT_EQ(dev.getData(), nullptr);

    // A channel id of 4095 characters is posted whole.
    CFLWebChangeChnOwerRequest owner;
    std::string id(4095, 'c');
    strcpy(owner._channelId, id.c_str());
    EXPECT_EQ(formBody(&owner), "domainId=0&sessionId=0&channelId=" + id);
    // 33 is "domainId=0" 10, "&sessionId=0" 12 and "&channelId=" 11, which makes 4128 in all.
    EXPECT_EQ(owner.contentLength, 33 + 4095);

    // The user-channel delete writes its numbers signed; a full user-id list
    // with the widest numbers is posted whole.
    CFLWeb_DeleteUserChnRequest users;
    // INT_MIN is the widest signed number, 11 characters with its sign, so this is the longest
    // form the post can produce.
    users._domainId = users._sessionId = INT_MIN;
    std::string ids(1023, 'u');
    strcpy(users._userIds, ids.c_str());
    EXPECT_EQ(formBody(&users), "domainId=-2147483648&sessionId=-2147483648&userids=" + ids);
    // "domainId=" and its number take 20 characters, "&sessionId=" and its number 22, and
    // "&userids=" 9. With the 1023 of the list that makes 1074.
    EXPECT_EQ(users.contentLength, 1074);
}

// A refused encode() must leave the earlier buffer and its length in place, so the last good form
// stays usable.
TEST(WebPosts, EncodeRefusesWithoutChangingAnything) {
    CFLWebCfgNvrChannelRequest m;
    m.setData("{}", 2);
    ASSERT_EQ(formBody(&m), "sessionId=0&jsonInfo={}");
    // Both pointers are remembered: one to prove that the buffer was not replaced, the other to
    // put the document back afterwards.
    char* buf = m.getEncodeBuf();
    char* data = m._data;

    struct Case {
        const char* why;
        char* data;
        uint32 len;
    };
    // 0x80000000 is one more than INT_MAX. In the last row 64 MiB - 1023 plus the room of 1024
    // comes to 64 MiB + 1. The document really has two bytes, so the length must be judged before
    // anything is copied.
    const Case cases[] = {
        {"a length without a document", nullptr, 4},
        {"a length that does not fit an int", data, 0x80000000u},
        {"a buffer above 64 MiB", data, 64u * 1024 * 1024 - 1023},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The fields are set directly because setData() would copy the document and could not
        // produce these states.
        m._data = c.data;
        m._len = c.len;
        EXPECT_EQ(m.encode(), -1);
        EXPECT_EQ(m.getEncodeBuf(), buf);
        // "sessionId=0" is 11 characters, "&jsonInfo=" 10 and "{}" 2, still the form from before
        // the refusals.
        EXPECT_EQ(m.getEncodeLen(), 23);
    }
    // The last row leaves a false length behind. The true pair is restored so that the object is
    // destroyed in the state setData() gave it.
    m._data = data;
    m._len = 2;
}

// The order is fixed: encode() builds the buffer, attachLargeBody() takes that buffer and its
// length, and serialize() then writes a head which announces it.
TEST(WebPosts, HeadAnnouncesTheAttachedBody) {
    CFLWebModifyOrganizationRequest m;
    strcpy(m._destIp, "10.0.0.1");
    m.setData(kDoc.data(), (unsigned)kDoc.size());
    ASSERT_EQ(m.encode(), 0);
    ASSERT_EQ(m.attachLargeBody(m.getEncodeBuf(), m.getEncodeLen()), 0);
    // What the sending layer sets first gives way to the form type and the
    // attached body's length.
    m.contentType = 5;
    m.contentLength = 3;
    ASSERT_EQ(m.serialize(), 0);
    std::string head =
        request_frame("http://10.0.0.1/admin/cascade_modifyOrg.action", kForm, asynch("modifyOrganization"), "");
    // The 17 is the length of "Content-Length: 0". The document has 14 characters and the form
    // around it 31, so the line becomes "Content-Length: 45".
    head.replace(head.find("Content-Length: 0"), 17, "Content-Length: " + std::to_string(m.getEncodeLen()));
    EXPECT_EQ(m.contentLength, m.getEncodeLen());
    // getLength() counts the attached body too, so the body's length is subtracted to get the part
    // that getString() holds.
    EXPECT_EQ(std::string(m.getString(), (size_t)(m.getLength() - m.contentLength)), head);
}

// The address goes into the request line as text, so a blank or a control character in it must
// stop the post. One object stands for each shape of post, and a refusal must leave its length at
// 0.
TEST(WebPosts, AddressesThatWouldBreakTheHeadAreRefused) {
    CFLWebAddAllDeviceRequest large;
    CFLWebAddDeviceRequest org;
    CFLWebDeleteDeviceRequest form;
    CFLWeb_DeleteUserChnRequest signedForm;
    CFLWebLinkedResourceRequest head;
    CFLWebPatrolMsgUpdateRequest patrol;
    CFLWebUrlRequest named;
    // A valid path makes sure that this post can be refused only because of its address.
    named.m_strUrl = "a/b.action";
    CFLMessageRequest* shapes[] = {&large, &org, &form, &signedForm, &head, &patrol, &named};
    const char* addresses[] = {"10.0.0.1 x", "10.0.0.1\r", "10.0.0.1\nX: y", "10.0.0.1\t", "10.0.0.1\x01", "\x7f"};
    for (CFLMessageRequest* m : shapes)
        for (const char* a : addresses) {
            SCOPED_TRACE(a);
            strcpy(m->_destIp, a);
            EXPECT_EQ(m->serialize(), -1);
            EXPECT_EQ(m->getLength(), 0) << "nothing written";
        }
}

// ---- head-only posts -------------------------------------------------------------

TEST(WebPosts, LinkedResourceSendsTheBodyTheCallerLeft) {
    // This post has no form fields of its own. serialize() must keep a body placed beforehand
    // instead of emptying it, both the first time and when repeated.
    CFLWebLinkedResourceRequest m;
    strcpy(m._destIp, "10.0.0.1");
    const std::string url = "http://10.0.0.1/admin/cascade_linkedResource.action";
    EXPECT_EQ(serialized(m), request_frame(url, kForm, asynch("webLinkedResource"), ""));
    // No length is set by hand: the seven bytes placed here are what the head must announce.
    ASSERT_EQ(m.setBody("a=1&b=2", 7), 0);
    std::string frame = request_frame(url, kForm, asynch("webLinkedResource"), "a=1&b=2");
    EXPECT_EQ(serialized(m), frame);
    EXPECT_EQ(serialized(m), frame) << "a second serialize() gives the same frame";
}

// The query writes its numbers with a sign, unlike the "%u" forms, where -1 becomes 4294967295.
// The extreme values check the longest numbers an int can give.
TEST(WebPosts, PatrolRefreshCarriesSignedNumbersInItsQuery) {
    struct Case {
        int type, act;
        const char* query;
    };
    const Case cases[] = {
        {2, 1, "type=2&act=1"},
        {0, -1, "type=0&act=-1"},
        {INT_MIN, INT_MAX, "type=-2147483648&act=2147483647"},
    };
    CFLWebPatrolMsgUpdateRequest m;
    strcpy(m._destIp, "10.0.0.1");
    m._destPort = 8080;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        m._patrolMsgType = c.type;
        m._optType = c.act;
        // A body left in the frame is emptied: the refresh never has one.
        ASSERT_EQ(m.setBody("junk", 4), 0);
        EXPECT_EQ(serialized(m),
                  request_frame(std::string("http://10.0.0.1:8080/customize-patrol/reflash.action?") + c.query, kForm,
                                asynch("cuPatrolMsgUpdate"), ""));
        EXPECT_EQ(m.contentLength, 0);
        // An emptied body must also begin with a NUL, so that code reading it as text does not
        // find "junk" again.
        EXPECT_EQ(m.getBody()[0], 0);
    }
}

// The path is appended behind "address:port/" without escaping or tidying. What cannot stand in
// the request line, or does not fit, is refused and not shortened.
TEST(WebPosts, WebUrlPostsToThePathAsItStands) {
    const std::string at = "http://10.0.0.1:80/";  // 19 characters of the 1023 the URL may hold
    struct Case {
        const char* why;
        std::string path;
        std::string url;  // empty: refused
    };
    // The NUL row needs the explicit length of 3. Read as a C string the path would be "a", so
    // accepting it would post to a different place than the caller named.
    const Case cases[] = {
        {"a relative path", "a/b.action", at + "a/b.action"},
        {"a leading slash is doubled", "/a", at + "/a"},
        {"no path", "", at},
        {"a query", "x.action?id=1&b=%2F", at + "x.action?id=1&b=%2F"},
        {"the longest that fits", std::string(1023 - at.size(), 'p'), at + std::string(1023 - at.size(), 'p')},
        {"one more: never sent to a cut path", std::string(1024 - at.size(), 'p'), ""},
        {"a blank", "a b", ""},
        {"CR", "a\r", ""},
        {"LF and a header", "a\nX-Injected: 1", ""},
        {"a tab", "a\tb", ""},
        {"another control character", "a\x01", ""},
        {"DEL", "a\x7f", ""},
        {"a NUL inside", std::string("a\0b", 3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new object for each row, so the empty url expected after a refusal cannot be confused
        // with one left by an earlier row.
        CFLWebUrlRequest m;
        strcpy(m._destIp, "10.0.0.1");
        m._destPort = 80;
        m.m_strUrl = c.path;
        if (c.url.empty()) {
            EXPECT_EQ(m.serialize(), -1);
            EXPECT_EQ(m.getLength(), 0) << "nothing written";
            EXPECT_STREQ(m.url, "");
        } else {
            EXPECT_EQ(serialized(m), request_frame(c.url, kForm, asynch("webUrl"), ""));
        }
    }
    // The frame body is the caller's.
    CFLWebUrlRequest m;
    strcpy(m._destIp, "10.0.0.1");
    m._destPort = 80;
    m.m_strUrl = "a.action";
    // As with the linked-resource post, a body set before serialize() is kept and announced.
    ASSERT_EQ(m.setBody("k=v", 3), 0);
    EXPECT_EQ(serialized(m), request_frame(at + "a.action", kForm, asynch("webUrl"), "k=v"));
}

// ---- answers ---------------------------------------------------------------------

TEST(WebPosts, ResultTextTakesAtMostFifteenCharacters) {
    struct Case {
        const char* name;
        std::string body;
        const char* result;
    };
    // _result holds 16 bytes, 15 characters and a terminator. Longer bodies are cut there, and a
    // NUL ends the text earlier. The row of 8192 bytes fills the inline body completely, so a
    // reader searching for a terminator would find none within it.
    const Case cases[] = {
        {"20 characters", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"7 characters", "success", "success"},
        {"a NUL inside", std::string("ok\0more", 7), "ok"},
        {"8192 bytes without a terminator", std::string(8192, 'r'), "rrrrrrrrrrrrrrr"},
        {"empty", "", ""},
    };
    // One answer reads them all: nothing of an earlier body survives.
    CFLWebChangeOrgSortResponse answer;
    EXPECT_EQ(answer._operation, 380u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string frame = response_frame("text/html", asynch("notifyWebChangeOrgSort"), c.body);
        // The whole frame counts as read even when only 15 characters of its body are kept.
        EXPECT_EQ(answer.deserialize(&frame[0], (int)frame.size()), (int)frame.size());
        EXPECT_STREQ(answer._result, c.result);
    }
    // The answer writes the body the caller placed, never _result.
    CFLWebDeleteDeviceResponse out;
    strcpy(out._result, "ignored");
    EXPECT_EQ(serialized(out), response_frame("", asynch("deleteDevice"), ""));
    ASSERT_EQ(out.setBody("done", 4), 0);
    std::string frame = serialized(out);
    EXPECT_EQ(frame, response_frame("", asynch("deleteDevice"), "done"));
    // Reading fills _result from the body, though writing takes no notice of it, so "done" returns
    // in a different place than it was set.
    CFLWebDeleteDeviceResponse* back = read_back<CFLWebDeleteDeviceResponse>(frame);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->_result, "done");
    delete back;
}

// Runs the same five length checks on one object of each reader shape: short, exactly 8192, one
// byte more, and a head without its end. A short or oversized body is refused outright, not read
// in part.
TEST(WebPosts, ReadersAcceptWholeBodiesUpTo8192Bytes) {
    CFLWebAddALLOrganizationRequest large;
    CFLWebChangeChnOwerRequest form;
    CFLWebAddDeviceResponse answer;
    CFLWebUrlRequest head;
    CFLWeb_AddUserChnResponse headAnswer;
    struct Shape {
        CFLMessage* m;
        bool request;
    };
    const Shape shapes[] = {{&large, true}, {&form, true}, {&answer, false}, {&head, true}, {&headAnswer, false}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.request ? "request" : "answer");
        // Builds a complete frame for the announced length and then cuts the end, so the head
        // keeps its number. With 10 and 5 the last five bytes go and Content-Length still says 10.
        auto frame = [&](size_t announced, size_t sent) {
            std::string f = s.request
                                ? request_frame("http://10.0.0.1/a", kForm, asynch("x"), std::string(announced, 'b'))
                                : response_frame("", asynch("x"), std::string(announced, 'b'));
            return f.substr(0, f.size() - announced + sent);
        };
        std::string shortBody = frame(10, 5), exact = frame(8192, 8192), above = frame(8193, 8193);
        EXPECT_EQ(s.m->deserialize(&shortBody[0], (int)shortBody.size()), -1);
        EXPECT_EQ(s.m->deserialize(&exact[0], (int)exact.size()), (int)exact.size());
        EXPECT_EQ(s.m->deserialize(&above[0], (int)above.size()), -1);
        // The cut falls in front of the blank line, so the end of the head is never seen.
        std::string noHead = exact.substr(0, exact.find("\r\n\r\n"));
        EXPECT_EQ(s.m->deserialize(&noHead[0], (int)noHead.size()), -1);
    }
    // Two refused reads followed the good one in the loop, so this also shows that a refusal
    // leaves the earlier result in place.
    EXPECT_STREQ(answer._result, "bbbbbbbbbbbbbbb");
    // A head-only answer keeps nothing; the body that fully arrived stays in
    // the frame.
    EXPECT_EQ(headAnswer.getBodyLen(), 8192);
    // The last of the 8192 bytes is checked, so a body that lost its end would be noticed.
    EXPECT_EQ(headAnswer.getBody()[8191], 'b');
    // A request's reader keeps none of its fields.
    std::string f =
        request_frame("http://10.0.0.1/a", kForm, asynch("changeChannelOwer"), "domainId=3&sessionId=7&channelId=9");
    // The frame is accepted and its form holds domainId=3, yet the fields stay at their defaults.
    // Code on the receiving side must take the values from the body.
    CFLWebChangeChnOwerRequest fresh;
    EXPECT_EQ(fresh.deserialize(&f[0], (int)f.size()), (int)f.size());
    EXPECT_EQ(fresh._domainId, 0);
    EXPECT_STREQ(fresh._channelId, "");
}

// ---- layouts ----------------------------------------------------------------------

// The fields as the classes declare them, in one class each.
struct Mirror : CFLMessageRequest {
    // The stubs only make the mirrors creatable as objects. Overriding functions adds no data, so
    // the offsets of the fields declared below are not moved.
    int serialize() override { return 0; }
    int deserialize(char*, int) override { return 0; }
};
// Written out in one class, these fields must land where the real post has them, even though the
// real ones come from base classes. The order of the declarations is what is being tested.
struct LargeMirror : Mirror {
    int _sessionId, _domainId;
    uint32 _len;
    char *_data, *_encodeBuf;
    int32 _encodeLen;
};
// The code sits between the two numbers and the length, which moves the later fields by 4096 bytes
// compared with LargeMirror. The two layouts therefore cannot be used in place of each other.
struct OrgMirror : Mirror {
    int _sessionId, _domainId;
    char _orgCode[4096];
    uint32 _len;
    char *_data, *_encodeBuf;
    int32 _encodeLen;
};
struct FormMirror : Mirror {
    int _sessionId, _domainId;
    char _deviceCode[4096];
};
struct SignedFormMirror : Mirror {
    int _sessionId, _domainId;
    char _userIds[1024];
};
struct PatrolMirror : Mirror {
    int _patrolMsgType, _optType;
};
// The size of std::string depends on the standard library, but the mirror and the real class are
// built with the same one, so the comparison holds.
struct UrlMirror : Mirror {
    std::string m_strUrl;
};
struct ResultMirror : CFLMessageResponse {
    int serialize() override { return 0; }
    int deserialize(char*, int) override { return 0; }
    char _result[16];
};

// Gives a field's distance in bytes from the start of its object. offsetof is not guaranteed for
// classes with virtual functions, so real objects and addresses are used. The field must belong to
// the object passed with it.
template <class A, class F>
long at(const A& object, const F& field) {
    return (long)((const char*)&field - (const char*)&object);
}

// Sizes are compared at compile time and offsets at run time. Both are needed: two exchanged ints
// would leave the size as it was, and a field added at the end would leave the offsets as they
// were.
TEST(WebPosts, FieldsKeepTheirDeclaredLayout) {
    static_assert(sizeof(CFLWebAddAllDeviceRequest) == sizeof(LargeMirror), "large-body post");
    static_assert(sizeof(CFLWebAddDeviceRequest) == sizeof(OrgMirror), "large-body post with orgCode");
    static_assert(sizeof(CFLWebDeleteDeviceRequest) == sizeof(FormMirror), "inline post");
    static_assert(sizeof(CFLWebAddDeviceResponse) == sizeof(ResultMirror), "result text");
    static_assert(sizeof(CFLWeb_DeleteUserChnRequest) == sizeof(SignedFormMirror), "user-channel delete");
    static_assert(sizeof(CFLWebLinkedResourceRequest) == sizeof(Mirror), "head only");
    static_assert(sizeof(CFLWebPatrolMsgUpdateRequest) == sizeof(PatrolMirror), "patrol refresh");
    static_assert(sizeof(CFLWebUrlRequest) == sizeof(UrlMirror), "web URL");
    // The head-only answer must add no field to its base class.
    static_assert(sizeof(CFLWebUrlResponse) == sizeof(CFLMessageResponse), "head-only answer");

    CFLWebAddAllDeviceRequest l;
    LargeMirror lm;
    EXPECT_EQ(at(l, l._sessionId), at(lm, lm._sessionId));
    EXPECT_EQ(at(l, l._domainId), at(lm, lm._domainId));
    EXPECT_EQ(at(l, l._len), at(lm, lm._len));
    EXPECT_EQ(at(l, l._data), at(lm, lm._data));
    EXPECT_EQ(at(l, l._encodeBuf), at(lm, lm._encodeBuf));
    EXPECT_EQ(at(l, l._encodeLen), at(lm, lm._encodeLen));
    CFLWebAddDeviceRequest o;
    OrgMirror om;
    EXPECT_EQ(at(o, o._sessionId), at(om, om._sessionId));
    EXPECT_EQ(at(o, o._orgCode), at(om, om._orgCode));
    EXPECT_EQ(at(o, o._len), at(om, om._len));
    EXPECT_EQ(at(o, o._encodeLen), at(om, om._encodeLen));
    CFLWebDeleteDeviceRequest f;
    FormMirror fm;
    EXPECT_EQ(at(f, f._domainId), at(fm, fm._domainId));
    EXPECT_EQ(at(f, f._deviceCode), at(fm, fm._deviceCode));
    CFLWebAddDeviceResponse r;
    ResultMirror rm;
    EXPECT_EQ(at(r, r._result), at(rm, rm._result));
    CFLWeb_DeleteUserChnRequest u;
    SignedFormMirror um;
    EXPECT_EQ(at(u, u._domainId), at(um, um._domainId));
    EXPECT_EQ(at(u, u._userIds), at(um, um._userIds));
    CFLWebPatrolMsgUpdateRequest p;
    PatrolMirror pm;
    EXPECT_EQ(at(p, p._patrolMsgType), at(pm, pm._patrolMsgType));
    EXPECT_EQ(at(p, p._optType), at(pm, pm._optType));
    CFLWebUrlRequest w;
    UrlMirror wm;
    EXPECT_EQ(at(w, w.m_strUrl), at(wm, wm.m_strUrl));
}

// ---- over loopback ------------------------------------------------------------------

struct Parsed {
    std::string method, url, field, body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Set by the parser's final callback only, so a body shorter than announced leaves it false.
    bool complete = false;
};

// Reads a request with http_parser instead of the project's own reader, so a mistake shared by
// writer and reader cannot hide. The callbacks are C function pointers and can capture nothing, so
// they reach the result through parser.data.
Parsed parseHttp(const std::string& bytes) {
    Parsed out;
    http_parser_settings s;
    http_parser_settings_init(&s);
    s.on_url = [](http_parser* p, const char* at, size_t n) {
        // The parser may deliver one element in several pieces, so the text is appended here and
        // in the other callbacks, not assigned.
        static_cast<Parsed*>(p->data)->url.append(at, n);
        return 0;
    };
    s.on_header_field = [](http_parser* p, const char* at, size_t n) {
        Parsed* r = static_cast<Parsed*>(p->data);
        // A new entry begins when there is none yet or the last one already has a value. Otherwise
        // this piece continues the name of the last entry.
        if (r->headers.empty() || !r->headers.back().second.empty()) r->headers.emplace_back();
        r->headers.back().first.append(at, n);
        return 0;
    };
    s.on_header_value = [](http_parser* p, const char* at, size_t n) {
        static_cast<Parsed*>(p->data)->headers.back().second.append(at, n);
        return 0;
    };
    s.on_body = [](http_parser* p, const char* at, size_t n) {
        static_cast<Parsed*>(p->data)->body.append(at, n);
        return 0;
    };
    s.on_message_complete = [](http_parser* p) {
        Parsed* r = static_cast<Parsed*>(p->data);
        r->complete = true;
        // The method is taken at the end of the message, when the request line has long been
        // parsed.
        r->method = http_method_str((http_method)p->method);
        return 0;
    };
    http_parser parser;
    http_parser_init(&parser, HTTP_REQUEST);
    // Must be set before the parser runs, because each callback reads it.
    parser.data = &out;
    size_t used = http_parser_execute(&parser, &s, bytes.data(), bytes.size());
    EXPECT_EQ(HTTP_PARSER_ERRNO(&parser), HPE_OK);
    // All bytes must be consumed. The parser would stop early at an error.
    EXPECT_EQ(used, bytes.size());
    return out;
}

TEST(WebPosts, SendMsgPostsTheAttachedBodyOverLoopback) {
    using namespace layertest;
    // Taken before any message or layer exists here, so that the last check can tell whether a
    // message was left alive.
    int baseline = CFLMessage::GetCFLMsgCount();
    CMessageLayer::StartEngine(1);
    int port = 0;
    Fd listener(rawListen(&port));
    ASSERT_GE(listener.get(), 0);
    Recorder handler;
    CMessageLayer* layer = new CMessageLayer(CMessageLayer::CLIENT, &handler, nullptr);
    // The connection can complete before rawAccept() is called, because the system finishes the
    // handshake for a listening socket. One thread is therefore enough for both ends.
    ASSERT_EQ(layer->Connect("127.0.0.1", port, 2000), 0);
    Fd peer(rawAccept(listener.get()));
    ASSERT_GE(peer.get(), 0);

    CFLWebAddDeviceRequest* m = new CFLWebAddDeviceRequest;
    strcpy(m->_destIp, "127.0.0.1");
    m->_domainId = -1;
    // The "+", "%20" and "&" must arrive unchanged. Escaping, or decoding on the way, would break
    // the comparison of the bodies.
    strcpy(m->_orgCode, "org+1%20&2");
    // The document has 9 + 20000 + 7 + 10 = 20026 characters, well above the 8192 bytes of an
    // inline body, so it has to go out as an attached one.
    std::string doc = "<devices>" + std::string(20000, 'd') + "&amp;+%</devices>";
    m->setData(doc.data(), (unsigned)doc.size());
    ASSERT_EQ(m->encode(), 0);
    // Copied before sending, since the message and its buffer may no longer be there when the
    // bytes are compared.
    std::string body(m->getEncodeBuf(), (size_t)m->getEncodeLen());
    ASSERT_EQ(m->attachLargeBody(m->getEncodeBuf(), m->getEncodeLen()), 0);
    // The extra reference keeps the message alive after SendMsg(), so that its length can still be
    // read. The release() below gives it back.
    m->addRef();
    EXPECT_EQ(layer->SendMsg(m, false), 0);
    size_t frameLen = (size_t)m->getLength();  // the head and the large body
    m->release();

    std::string got = recvFor(peer.get(), 3000, frameLen);
    EXPECT_EQ(got.size(), frameLen);
    Parsed p = parseHttp(got);
    EXPECT_TRUE(p.complete);
    EXPECT_EQ(p.method, "POST");
    // The URL has no port although the connection used one: the address in it comes from _destIp,
    // not from the socket.
    EXPECT_EQ(p.url, "http://127.0.0.1/admin/cascade_addDev.action");
    // Asserted before the entries are indexed. The checks that follow also fix the order of the
    // three headers.
    ASSERT_GE(p.headers.size(), 3u);
    EXPECT_EQ(p.headers[0], std::make_pair(std::string("Content-Length"), std::to_string(body.size())));
    EXPECT_EQ(p.headers[1], std::make_pair(std::string("Content-Type"), std::string(kForm)));
    EXPECT_EQ(p.headers[2].first, "CFL_Asynch");
    EXPECT_EQ(p.body, body);
    // The form in front of the document takes 59 characters, so 64 reach five characters into
    // "<devices>".
    EXPECT_EQ(body.substr(0, 64), "domainId=4294967295&sessionId=0&orgCode=org+1%20&2&xmlInfo=<devi");

    // The layer goes first, while the engine is still running, and the engine is stopped next.
    // Only then is the count final: a message still held would keep it above the baseline.
    delete layer;
    CMessageLayer::StopEngine();
    EXPECT_EQ(CFLMessage::GetCFLMsgCount(), baseline);
}

}  // namespace
