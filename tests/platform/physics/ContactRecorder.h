#pragma once
// Writes every physics callback its object receives as "enter Name(Tag)", "exit ...",
// "hit ...", for comparing against the expected sequence.
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "support/WorldHarness.h"

namespace physics_test {

class ContactRecorder : public engine::Component {
  public:
    std::vector<std::string> log;

    void OnTriggerEnter(engine::GameObject& other) override { Write("enter", other); }
    void OnTriggerExit(engine::GameObject& other) override { Write("exit", other); }
    void OnCollisionEnter(engine::GameObject& other) override { Write("hit", other); }

  private:
    void Write(const char* what, const engine::GameObject& other) {
        log.push_back(std::string(what) + " " + other.name + "(" + other.tag + ")");
    }
};

}  // namespace physics_test
