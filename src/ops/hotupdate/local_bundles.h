#pragma once

#include <string>
#include <vector>

#include "ops/hotupdate/held_record.h"
#include "ops/hotupdate/hot_patch_paths.h"
#include "ops/hotupdate/patch_sets.h"

namespace vantoro {

/// The download folder with its two lists and the first-run marker, owned by `HotPatchManager`. Main thread.
///
/// The process may be killed between any two writes. So the marker is set only while the installed list can be trusted,
/// and that list takes the number of a set only when all its base bundles are in place and the others are gone.
class LocalBundles : HotPatchPaths {
public:
    /// Unless the marker is set, starts afresh from the packaged bundles. Blocks until they are copied; a failure is
    /// logged.
    void CopyPackagedOnce();
    /// Removes the marker, both lists and every bundle. Throws.
    void Wipe();
    void SetMarker(bool isCopy);

    /// Before base bundles change: the installed list stops vouching for them and for its set, in case the storage goes
    /// back to that set after an update that was cut short.
    void Disown(const PatchSets& changing);
    /// Enters bundles that have been verified into the installed list, and writes it.
    void Record(const std::vector<PatchInfo>& verified);
    /// Takes bundles out of the held installed list, and deletes those that the target has no other use for.
    void Delete(const std::vector<PatchInfo>& stale);
    /// Gives the held installed list the number of the set whose base bundles it now has.
    void TakeNumberOf(const ServerInfo& set);

    HeldRecord<ServerInfo> LocalVersionXml{LocalVersionXmlPath()};
    HeldRecord<ServerInfo> ServerVersionXml{ServerVersionXmlPath()};

private:
    void CopyPackaged();
    void DeleteAllDownLoadAB();
};

}  // namespace vantoro
