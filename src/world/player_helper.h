#pragma once

#include <string>

namespace vantoro {

class Entity;

/// Makes avatars' entities from the server's poses. Main thread.
class PlayerHelper {
public:
    /// The entity of one avatar at a wire pose: thousandths, with x and y along the ground, z up, and the yaw in
    /// thousandths of a degree. The signed-in user's own avatar is entity asset 1, anyone else's 2. Null, and logged,
    /// when the entity cannot be made. The world's population gives it its model, state and labels.
    static Entity* CreatePeople(const std::string& uid, int x, int y, int z, int r);
};

}  // namespace vantoro
