#pragma once
// An Asker for tests, benchmarks and fuzz targets: records every message and answers from a script (Ok
// when the script is empty).

#include "app/Message.h"

#include <deque>
#include <vector>

namespace ponderix::test {

class ScriptedAsker : public app::Asker {
public:
    explicit ScriptedAsker(std::deque<app::MessageAnswer> answers = {}) : answers_(std::move(answers)) {}

    app::MessageAnswer ask(const app::Message& message) override {
        messages_.push_back(message);
        if (answers_.empty()) return app::MessageAnswer::Ok;
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    const std::vector<app::Message>& messages() const { return messages_; }
    std::vector<int> numbers() const {
        std::vector<int> result;
        for (const auto& message : messages_)
            result.push_back(message.number());
        return result;
    }
    // Forgets the messages recorded so far (the script stays).
    void clearMessages() { messages_.clear(); }

private:
    std::deque<app::MessageAnswer> answers_;
    std::vector<app::Message> messages_;
};

} // namespace ponderix::test
