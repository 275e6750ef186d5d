/*
 * Checks the HTTP side of the transport: the gate decision, the server list and the text
 * conversion it uses. The first tests pass text straight to static functions of HttpSideChannel.
 * The later ones put files on a loopback server, let the transport fetch them, and read the
 * outcome from the receive queue, where it appears as an ordinary message even when the fetch
 * failed. The order matters there, since the gate fetch uses the server chosen from a list that
 * was fetched before.
 */
#include "Network/HttpSideChannel.h"

#include <gtest/gtest.h>

#include "TransportFixture.h"

namespace {

// Both entries are named "sea". The second would match version 1.2.0 exactly, so an update answer
// for 1.2.0 proves that the first entry alone decides.
const char* kGate = R"({"list":[
 {"gs_name":"sea","gs_ip":"10.0.0.1","gs_port":"7001","check_gs_ip":"10.0.0.2","check_gs_port":"7002",
  "version":"1.4.0","check_version":"1.3.2","client_plist_url":"cur.zip","check_client_plist_url":"chk.zip",
  "client_app_down_url":"store","is_maintenance":"0"},
 {"gs_name":"sea","gs_ip":"never","version":"1.2.0"}]})";

// The argument is pasted in front of is_maintenance, so it must be empty or a complete member that
// ends in a comma.
std::string maintenance(const std::string& gmMember) {
    return R"({"list":[{"gs_name":"sea","version":"1.4.0","gs_ip":"i","gs_port":"p","client_plist_url":"cur.zip",)" +
           gmMember + R"("is_maintenance":"1"}]})";
}

}  // namespace

// The gate answers with noticetype 3 to connect, 2 to update and 1 for maintenance, where no
// address is given. An exact version match connects. Otherwise major and minor choose the update:
// 1.3.0 shares 1.3 with check version 1.3.2 and gets chk.zip, while 1.2.0 gets cur.zip and version
// 1.4.0. Under maintenance, a password equal to gm_login_str or to the bypass word still connects.
TEST(GateDecision, FollowsMaintenanceVersionsAndTheFirstMatchingEntry) {
    struct Case {
        const char* name;
        std::string text;
        std::string version;
        std::string password;
        std::string bypass;
        int decided;
        std::string result;  // compact JSON
    } cases[] = {
        {"current version connects", kGate, "1.4.0", "", "", 1,
         R"({"clientplisturl":"cur.zip","ip":"10.0.0.1","noticetype":3,"port":"7001"})"},
        {"check version connects to the check address", kGate, "1.3.2", "", "", 1,
         R"({"clientplisturl":"chk.zip","ip":"10.0.0.2","noticetype":3,"port":"7002"})"},
        {"same minor takes the check data", kGate, "1.3.0", "", "", 1,
         R"({"clientplisturl":"chk.zip","noticetype":2,"url":"store","ver":"1.3.2"})"},
        {"other minor takes the current data", kGate, "1.2.0", "", "", 1,
         R"({"clientplisturl":"cur.zip","noticetype":2,"url":"store","ver":"1.4.0"})"},
        {"bytes before the brace are ignored", "\xEF\xBB\xBF" + std::string(kGate), "1.4.0", "", "", 0, ""},
        {"no entry for the server", R"({"list":[{"gs_name":"other"}]})", "1.4.0", "", "", 0, ""},
        {"no list", R"({"errno":1})", "1.4.0", "", "", 0, ""},
        {"not json", "<html>", "1.4.0", "", "", 0, ""},
        {"maintenance", maintenance(""), "1.4.0", "", "", 1, R"({"clientplisturl":"cur.zip","noticetype":1})"},
        {"gm password passes maintenance", maintenance(R"("gm_login_str":"open",)"), "1.4.0", "open", "", 1,
         R"({"clientplisturl":"cur.zip","ip":"i","noticetype":3,"port":"p"})"},
        {"bypass word passes maintenance", maintenance(""), "1.4.0", "word", "word", 1,
         R"({"clientplisturl":"cur.zip","ip":"i","noticetype":3,"port":"p"})"},
        {"empty password never passes", maintenance(R"("gm_login_str":"",)"), "1.4.0", "", "", 1,
         R"({"clientplisturl":"cur.zip","noticetype":1})"},
        {"list of non-objects", R"({"list":[1,"x",null]})", "1.4.0", "", "", 0, ""},
    };
    for (const Case& c : cases) {
        Json::Value result;
        // The BOM case goes through the brace cut the fetch applies first.
        std::string text = c.text[0] == '\xEF' ? HttpSideChannel::deal_php_str(c.text) : c.text;
        // Two overloads are in use: the one-argument form cuts off what precedes the first brace,
        // and this one makes the decision and fills result.
        int decided = HttpSideChannel::deal_php_str("sea", c.version, c.password, text, result, c.bypass);
        // For the row that starts with a byte order mark, a decision of 1 is all that is checked;
        // its decided and result columns are not read.
        if (c.text[0] == '\xEF') {
            EXPECT_EQ(decided, 1) << c.name;
            continue;
        }
        EXPECT_EQ(decided, c.decided) << c.name;
        if (decided) {
            // The compact form ends in a newline, which the table leaves out.
            EXPECT_EQ(HttpSideChannel::compact(result), c.result + "\n") << c.name;
        }
    }
}

// Every name falls back by itself: language 2 has name1_de but no name2_de, giving "d1" with "n2".
// Languages 4 and 5 both read the zh_hant members, and 3 gets the plain names.
TEST(ServerList, NamesFollowTheLanguageAndRecommendReadsLikeAtoi) {
    const std::string text = R"({"gc_server_ip":"127.0.0.1","gc_server_port":"9",
      "list":[{"server_id":"3","name1":"n1","name2":"n2","name1_en":"e1","name2_en":"e2",
               "name1_zh_hant":"t1","name2_zh_hant":"t2","name1_de":"d1","state":"1","recommend":"2x",
               "gs_nick":"sea","php_url_str":"/g.json","php_ip_port":"h:1"},
              {"server_id":"4","recommend":"a"},{"server_id":"5"}]})";
    struct Case {
        int language;
        std::string name1, name2;
    } cases[] = {{0, "n1", "n2"}, {1, "e1", "e2"}, {2, "d1", "n2"}, {3, "n1", "n2"}, {4, "t1", "t2"}, {5, "t1", "t2"}};
    for (const Case& c : cases) {
        std::vector<ServerInfo> list;
        std::string ip, port;
        ASSERT_TRUE(HttpSideChannel::parse_server_list(text, c.language, list, ip, port));
        // Entries that lack most members are kept, so the count matches the array in the text.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].name1, c.name1) << c.language;
        EXPECT_EQ(list[0].name2, c.name2) << c.language;
        EXPECT_EQ(ip, "127.0.0.1");
        EXPECT_EQ(port, "9");
    }
    std::vector<ServerInfo> list;
    std::string ip, port;
    ASSERT_TRUE(HttpSideChannel::parse_server_list(text, 1, list, ip, port));
    // Leading digits count and the rest is ignored, so "2x" reads as 2. Text without digits and a
    // missing member both read as 0.
    EXPECT_EQ(list[0].recommend, 2);
    EXPECT_EQ(list[1].recommend, 0);
    EXPECT_EQ(list[2].recommend, 0);
    EXPECT_EQ(list[0].php_ip_port, "h:1");
    // The root must be an object; an array is refused.
    EXPECT_FALSE(HttpSideChannel::parse_server_list("[1]", 1, list, ip, port));
}

TEST(Gb2312, ConvertsToUtf8AndFailsSoft) {
    EXPECT_EQ(HttpSideChannel::convertGb2312ToUtf8("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(HttpSideChannel::convertGb2312ToUtf8("\xC4\xE3\xBA\xC3"), "\xE4\xBD\xA0\xE5\xA5\xBD");
    // Three UTF-8 bytes for every two: the output needs half as much again as the input.
    EXPECT_EQ(HttpSideChannel::convertGb2312ToUtf8("\xd6\xd0\xce\xc4\xb5\xd8\xd6\xb7"),
              "\xe4\xb8\xad\xe6\x96\x87\xe5\x9c\xb0\xe5\x9d\x80");
    // A lead byte without its second byte yields an empty string, not a partial result.
    EXPECT_EQ(HttpSideChannel::convertGb2312ToUtf8("\xC4"), "");
    EXPECT_EQ(HttpSideChannel::convertGb2312ToUtf8(""), "");
}

TEST(SidePseudoReplies, ServerListAndGateArriveAsNumberedReplies) {
    Loopback lo;
    lo.server.put_file(
        zq_sockets::kServerListPath,
        R"({"gc_server_ip":"127.0.0.1","gc_server_port":")" + lo.port() +
            R"(","list":[{"server_id":"7","name2":"Seven","gs_nick":"sea","php_url_str":"/g.json","php_ip_port":")" +
            lo.server.http_host() + R"("}]})");
    lo.net->connect_server_info_php(1);
    // The message is read straight after the call without waiting, so the fetch has finished by
    // the time the call returns.
    message list;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SERVER_LIST, list));
    // The list carries the fixed number 4 and the gate answer the number 2, which tells them apart
    // from replies to game requests.
    EXPECT_EQ(list.get_seqno(), 4u);
    EXPECT_NE(list.body_text().find("Seven"), std::string::npos);
    // Id 8 is not listed, so 0 comes back, and the chosen server still reads as the one entry in
    // the list.
    EXPECT_EQ(lo.net->set_server(8), 0);
    EXPECT_EQ(lo.net->get_chosen_server().gs_nick, "sea");
    ASSERT_EQ(lo.net->set_server(7), 1);
    EXPECT_EQ(lo.net->get_gc_server_port(), lo.port());

    // This path and host are the ones named by the chosen list entry, so the list must be fetched
    // before connect_php can find the file.
    lo.server.put_file("/g.json", R"({"list":[{"gs_name":"sea","version":"1.0.0","gs_ip":"127.0.0.1","gs_port":"9",
        "client_plist_url":"http://d/GamePlist.zip","gm_login_str":"pw"}]})");
    lo.net->connect_php("sea", "1.0.0", 2, "pw");
    message gate;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_GATE_CONFIG, gate));
    EXPECT_EQ(gate.get_seqno(), 2u);
    EXPECT_EQ(gate.body_text(),
              R"({"clientplisturl":"http://d/GamePlist.zip","ip":"127.0.0.1","noticetype":3,"port":"9"})"
              "\n");
    // The record joins the gate's answer (address, port, download URL) with the language passed to
    // connect_php. Handing it back unchanged gives 1, while a different port gives -2.
    PhpRecord record = lo.net->get_php_record();
    EXPECT_EQ(record.port, "9");
    EXPECT_EQ(record.language, 2);
    EXPECT_EQ(record.clientplisturl, "http://d/GamePlist.zip");
    EXPECT_EQ(lo.net->connect_php(record), 1);
    record.port = "10";
    EXPECT_EQ(lo.net->connect_php(record), -2) << "another port";
}

// A failed fetch still queues a message, with errno 105 as its body, so a caller polling for the
// id gets an answer instead of waiting on.
TEST(SidePseudoReplies, FailedFetchesReportNetworkError105AfterThreeTries) {
    Loopback lo;
    lo.server.put_file(zq_sockets::kServerListPath, R"({"list":[]})", 503);
    lo.net->connect_server_info_php(1);
    message list;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SERVER_LIST, list));
    EXPECT_EQ(list.body_text(), "{\"errno\":105}\n");
    // Three requests for one call: a 503 is tried again before the error is reported.
    EXPECT_EQ(lo.server.http_requests(zq_sockets::kServerListPath), 3u);

    lo.net->connect_php("sea", "1.0.0", 1, "");  // the default gate file is absent: 404
    message gate;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_GATE_CONFIG, gate));
    EXPECT_EQ(gate.body_text(), "{\"errno\":105}\n");
}

TEST(SidePseudoReplies, ALargeServerListStaysWhole) {
    Loopback lo;
    std::string names;
    for (int i = 0; i < 3000; ++i)
        names += R"({"server_id":")" + std::to_string(i) + R"(","name2":"server name padding"},)";
    std::string text = R"({"list":[)" + names + R"({"server_id":"x"}]})";
    // Guards the test itself: if the padding were shortened, the text might no longer be large
    // enough to show truncation.
    ASSERT_GT(text.size(), 102400u);
    lo.server.put_file(zq_sockets::kServerListPath, text);
    lo.net->connect_server_info_php(1);
    message list;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SERVER_LIST, list));
    // The body is the file's text unchanged, not a version written out again from parsed JSON.
    EXPECT_EQ(list.body_text(), text);
    EXPECT_EQ(lo.net->get_server_list().size(), 3001u);
}

TEST(SidePseudoReplies, AResponseOverTheBodyLimitIsAFailedFetch) {
    Loopback lo;
    TransportSettings settings = lo.net->get_settings();
    settings.http.max_body_bytes = 1000;
    lo.net->set_settings(settings);
    // The text comes to 2020 bytes, 2000 of them padding, about twice the limit set above.
    std::string text = R"({"list":[],"pad":")" + std::string(2000, 'p') + R"("})";
    lo.server.put_file(zq_sockets::kServerListPath, text);
    lo.net->connect_server_info_php(1);
    message list;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SERVER_LIST, list));
    EXPECT_EQ(list.body_text(), "{\"errno\":105}\n");
    // Going over the limit is treated like any other failure, so it too is tried three times.
    EXPECT_EQ(lo.server.http_requests(zq_sockets::kServerListPath), 3u);

    // With the limit raised to the text's own 2020 bytes the fetch succeeds, so the bound is
    // inclusive. The new value takes effect through set_settings, as settings is a local copy.
    settings.http.max_body_bytes = text.size();
    lo.net->set_settings(settings);
    lo.net->connect_server_info_php(1);
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SERVER_LIST, list));
    EXPECT_EQ(list.body_text(), text) << "a body exactly at the limit is whole";
}
