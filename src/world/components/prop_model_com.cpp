/*
 * Returns a prop's record to its unloaded state, giving a loaded model back to TemplateLoad before
 * dropping the reference.
 */
#include "world/components/prop_model_com.h"

#include "framework/resources/template_load.h"

namespace vantoro {

void PropModelCom::Reset() {
    IsNeedReload = false;
    propType = PropType::None;
    style = -1;
    if (propModelObj) TemplateLoad::Instance().UnLoad(propModelObj.Get(), true);
    propModelObj = nullptr;
}

}  // namespace vantoro
