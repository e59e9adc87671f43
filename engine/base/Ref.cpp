#include "engine/base/Ref.h"

namespace engine {

void Counted::destroy() {
    count_ = 1;  // A destructor may lend the object out once more without ending it twice.
    delete this;
}

}  // namespace engine
