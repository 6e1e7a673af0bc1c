#pragma once

#include <string>

namespace vantoro::sandbox {

/// How a request ended. A handler refuses a request by throwing one. Refusals have codes in the 4000s, because 401 to
/// 499 would make the client close the connection.
struct Status {
    int code = 200;
    /// What the client shows; when empty, it looks the code up in its own table.
    std::string text;
};

inline const Status NO_HANDSHAKE{4401, "请先登录"};
inline const Status BAD_PASSPORT{4404, "登录已失效，请重新登录"};
inline const Status SERVER_FAULT{4500, "服务器开小差了"};
inline const Status NOT_HANDLED{4501, "暂不支持这个功能"};

}  // namespace vantoro::sandbox
