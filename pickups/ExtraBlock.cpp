#include "pickups/ExtraBlock.h"

#include "board/IceBlock.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"

namespace floe {
namespace {
void SetBoxes(GameObject& root, bool enabled) {
  for (auto* box : root.GetComponentsInChildren<BoxCollider2D>(true)) box->SetEnabled(enabled);
}
}  // namespace

ExtraBlock::ExtraBlock() : ConsumableButton(GameManager::extrablock) {
  RegisterMessage("SnapBlock", &ExtraBlock::SnapBlock);
}

void ExtraBlock::MarkerCreated(GameObject& made) {
  SetBoxes(made, false);  // dragged through everything
}

void ExtraBlock::OnRelease() {
  usedConsumable = false;
  if (!marker) return;
  released_.push_back(marker);
  marker = nullptr;
  Invoke("SnapBlock", kSnapCheckDelay);
}

void ExtraBlock::SnapBlock() {
  if (released_.empty()) return;
  Ref<GameObject> block = released_.front();
  released_.pop_front();
  if (!block) return;
  auto* ice = block->GetComponent<IceBlock>();
  bool snapped = ice && ice->HasSnapped();
  Debug::Log(snapped ? "Snapped" : "Not snapped");
  // An empty stock places nothing: the block goes as if it had not snapped.
  if (!snapped || Count() <= 0) {
    GameObject::Destroy(block.get());
    return;
  }
  SetBoxes(*block, true);
  Use();
}

}  // namespace floe
