// The empty base of every save record.
#pragma once

struct SaveData {};
