#pragma once
// Rewritten by CompileTimeChecker when it is pointed at this file.
class CurrentCompileTime {
public:
    static constexpr const char* Time = "04/20/2015 10:27:40";
};
