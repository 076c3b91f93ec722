// After any burst of random input, the learner can still finish the activity from where it stands.
//
// `scripts/test monkey` is the long run. CORVALIS_BURSTS is the number of bursts for each of the nine
// activities, and CORVALIS_FIRST_SEED repeats a finding. Without them the few bursts from seed 1 run, the
// same each time.
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/Monkey.h"

namespace corvalis {
namespace {

constexpr int eventsPerBurst = 250;

enum class Kind { Lesson, Exercise, Test };

int setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::stoi(value) : usual;
}

/// The question being asked scores a value of its ladder, and once it has earned points it keeps them.
class ScoreWatch {
public:
  void look(Learner& learner) {
    constexpr std::array ladders{"344324444424444", "4442242444", "44444432234"};
    const std::map<char, std::vector<int>> rungs{{'2', {10, 0}}, {'3', {10, 5, 0}}, {'4', {10, 6, 2, 0}}};
    const Question* question = learner.find<Question>();
    if (question == nullptr) return;
    const int score = question->score().tenths;
    const char ladder = ladders.at(hostedTopic(learner) - 1)[questionNumber(learner) - 1];
    EXPECT_THAT(rungs.at(ladder), testing::Contains(score));
    // A question that scores nothing may be a new one where an old one was.
    if (score == 0) {
      earned_.erase(question);
    } else if (const auto [earned, isFirst] = earned_.try_emplace(question, score); !isFirst) {
      EXPECT_EQ(earned->second, score) << "question " << questionNumber(learner);
    }
  }

private:
  std::map<const Question*, int> earned_;
};

/// How often "Done" was sent in each visit to a scene, the present one last.
std::vector<int> donesPerVisit(const Learner& learner) {
  std::vector<int> counts{0};
  for (const std::string& line : learner.platform.console) {
    if (line.ends_with(" destroyed")) counts.push_back(0);
    if (line.find("--> Done") != std::string::npos) ++counts.back();
  }
  return counts;
}

void openAtRandomStep(Learner& learner, Random& random, int topic, Kind kind) {
  if (kind == Kind::Lesson) {
    openLesson(learner, topic, random.between(0, 1) == 1);
    watchLessonUpTo(learner, random.between(1, learner.find<Lesson>()->stepCount() - 1));
  } else if (kind == Kind::Exercise) {
    openExercise(learner, topic);
    doExerciseUpTo(learner, topic, random.between(1, learner.find<Exercise>()->stepCount()));
  } else {
    openTest(learner, topic);
    const int last = random.between(1, static_cast<int>(topicOf(learner, topic).questions.size()));
    reachQuestion(learner, topic, last);
  }
}

/// Finishes whichever activity the monkey has left her in, without Restart.
void finishFromHere(Learner& learner) {
  // Long enough for a last fade and the change of scene after it.
  learner.wait(3000);
  const int topic = hostedTopic(learner);
  if (topic == 0) return;
  const std::size_t visit = donesPerVisit(learner).size() - 1;
  if (learner.find<Lesson>() != nullptr) {
    finishLesson(learner);
  } else if (learner.find<Exercise>() != nullptr) {
    finishExercise(learner, topic);
  } else {
    finishTest(learner, topic, questionNumber(learner));
  }
  EXPECT_EQ(donesPerVisit(learner).at(visit), 1);
}

void surviveBurst(int topic, Kind kind, std::uint64_t seed) {
  Random random(seed * 100 + static_cast<std::uint64_t>(topic * 10 + static_cast<int>(kind)));
  Learner learner({.display = displays::all.at(seed % displays::all.size()), .seed = seed});
  learner.frameLength = 500;
  openAtRandomStep(learner, random, topic, kind);

  Monkey monkey(learner, random);
  ScoreWatch scores;
  for (int event = 0; event < eventsPerBurst; ++event) {
    monkey.act();
    scores.look(learner);
  }
  learner.frameLength = 500;
  learner.cancel({});
  learner.wait(1000);
  monkey.standBack();

  finishFromHere(learner);
  EXPECT_THAT(donesPerVisit(learner), testing::Each(testing::Le(1)));
}

struct NeverStuck : testing::TestWithParam<std::tuple<int, Kind>> {};

TEST_P(NeverStuck, AfterRandomInput) {
  const int first = setting("CORVALIS_FIRST_SEED", 1);
  for (int seed = first; seed < first + setting("CORVALIS_BURSTS", 12); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_NO_THROW(surviveBurst(std::get<int>(GetParam()), std::get<Kind>(GetParam()), seed));
  }
}

std::string nameOf(const testing::TestParamInfo<std::tuple<int, Kind>>& info) {
  constexpr std::array kinds{"Lesson", "Exercise", "Test"};
  return allTopics().at(std::get<int>(info.param) - 1).category +
         kinds.at(static_cast<std::size_t>(std::get<Kind>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(In, NeverStuck,
                         testing::Combine(testing::Values(replication, transcription, translation),
                                          testing::Values(Kind::Lesson, Kind::Exercise, Kind::Test)),
                         nameOf);

}  // namespace
}  // namespace corvalis
